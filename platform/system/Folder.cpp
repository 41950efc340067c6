#include "platform/system/Folder.h"

#include "platform/system/Path.h"
#include "platform/system/Text.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <tuple>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace qb {
namespace {

using Visitor = std::function<bool(const std::string&, const FolderEntry&)>;

bool Walk(const std::string& root, const std::string& relative, bool descend, std::vector<FileId> ancestors,
          const Visitor& visit)
{
    if (const auto id = FileIdOf(root + relative))
        ancestors.push_back(*id);

    for (const FolderEntry& entry : ListFolder(root + relative)) {
        const std::string path = relative + entry.Name;
        if (!visit(path, entry))
            return false;
        const bool enter =
            descend && entry.IsFolder && std::ranges::find(ancestors, entry.Id) == ancestors.end();
        if (enter && !Walk(root, path + '/', descend, ancestors, visit))
            return false;
    }
    return true;
}

} // namespace

bool FolderExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

void CreateFolders(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        throw FileError(error.value(), "create folder", path);
}

std::string CurrentFolder()
{
    std::error_code error;
    return std::filesystem::current_path(error);
}

std::string AbsolutePath(const std::string& path)
{
    return (std::filesystem::path(CurrentFolder()) / path).lexically_normal();
}

std::vector<FolderEntry> ListFolder(const std::string& folder)
{
    std::vector<FolderEntry> entries;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing)
        return entries;

    while (const dirent* found = readdir(listing.get())) {
        struct stat status {};
        if (found->d_name[0] == '.' || fstatat(dirfd(listing.get()), found->d_name, &status, 0) != 0)
            continue;
        if (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
            entries.push_back({found->d_name,
                               S_ISDIR(status.st_mode),
                               static_cast<std::uint64_t>(status.st_size),
                               {status.st_dev, status.st_ino}});
    }
    std::ranges::sort(entries, {},
                      [](const FolderEntry& entry) { return std::tie(entry.IsFolder, entry.Name); });
    return entries;
}

void WalkFolder(const std::string& folder, bool descend, const Visitor& visit)
{
    Walk(WithTrailingSlash(folder), {}, descend, {}, visit);
}

void WriteFileBelow(const std::string& folder, std::string_view relativePath, ByteSpan bytes)
{
    std::string path = WithTrailingSlash(folder).append(relativePath);
    constexpr int FolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

    // Each folder is opened from the one before, so a link cannot be slipped in between check and use.
    FileHandle current(open(folder.c_str(), FolderFlags));
    while (current && relativePath.find('/') != std::string_view::npos) {
        const std::string name(TakeUntil(relativePath, "/"));
        if (name.empty())
            continue;
        if (mkdirat(current.Get(), name.c_str(), 0777) != 0 && errno != EEXIST)
            throw FileError(errno, "create file", path);
        current = FileHandle(openat(current.Get(), name.c_str(), FolderFlags | O_NOFOLLOW));
    }
    if (!current)
        throw FileError(errno, "create file", path);

    FileReplacement file(std::move(current), std::move(path), FileKind::Data);
    file.Write(bytes);
    file.Commit();
}

} // namespace qb
