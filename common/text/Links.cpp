#include "common/text/Links.h"

#include "platform/system/Folder.h"
#include "platform/system/Shell.h"
#include "platform/system/Text.h"

#include <algorithm>

namespace qb {

bool IsWebAddress(std::string_view text)
{
    const std::string lower = LowerAscii(text);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::optional<std::string> AddressOfLink(std::string_view link)
{
    const std::string text = Trim(link);
    if (std::ranges::any_of(text, [](unsigned char c) { return c < ' '; }))
        return std::nullopt;

    // The desktop looks its handlers up by the scheme in lower case.
    const std::string lower = LowerAscii(text);
    const std::size_t colon = text.find(':');
    if (text.find('@') != std::string::npos)
        return "mailto:" + (lower.starts_with("mailto:") ? text.substr(colon + 1) : text);
    if (IsWebAddress(text))
        return lower.substr(0, colon) + text.substr(colon);
    if (lower.starts_with("www."))
        return "http://" + text;
    return std::nullopt;
}

void OpenUrl(std::string_view link)
{
    if (const auto address = AddressOfLink(link))
        ShellOpen(*address);
}

void OpenPath(const std::string& path)
{
    // From the root, so that no name can pass for an address.
    ShellOpen(AbsolutePath(path));
}

} // namespace qb
