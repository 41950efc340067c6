#include "platform/system/Path.h"

#include "platform/system/Text.h"

namespace qb {

std::string FileNameOf(std::string_view path)
{
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string FolderOf(std::string_view path)
{
    return std::string(path.substr(0, path.rfind('/') + 1));
}

std::string ExtensionOf(std::string_view path)
{
    const std::size_t at = path.find_last_of("./\\");
    return at != std::string_view::npos && path[at] == '.' ? std::string(path.substr(at)) : std::string();
}

std::string WithExtension(std::string_view path, std::string_view extension)
{
    path.remove_suffix(ExtensionOf(path).size());
    return std::string(path).append(extension);
}

std::string WithTrailingSlash(std::string_view folder)
{
    return std::string(folder).append(folder.ends_with('/') ? "" : "/");
}

std::string WithForwardSlashes(std::string_view name)
{
    return ReplaceAll(name, "\\", "/");
}

} // namespace qb
