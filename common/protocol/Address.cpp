#include "common/protocol/Address.h"

#include "platform/system/Path.h"
#include "platform/system/Text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace qb {
namespace {

bool HasPrefix(std::string_view address, std::string_view prefix)
{
    return LowerAscii(address.substr(0, prefix.size())) == prefix;
}

bool NeedsNoEscape(char c)
{
    const char lower = LowerAscii(c);
    return (lower >= 'a' && lower <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("/-._~").find(c) != std::string_view::npos;
}

/// A "%" that two hexadecimal digits do not follow stands for itself.
std::string Decode(std::string_view text)
{
    std::string decoded;
    while (!text.empty()) {
        const char* const start = text.data();
        unsigned char byte = 0;
        const bool escape = text.size() >= 3 && text.front() == '%' &&
                            std::from_chars(start + 1, start + 3, byte, 16).ptr == start + 3;
        decoded += escape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(escape ? 3 : 1);
    }
    return decoded;
}

/// "images//a.png" as "images/a.png".
std::string WithSingleSlashes(std::string name)
{
    const auto [end, last] =
        std::ranges::unique(name, [](char left, char right) { return left == '/' && right == '/'; });
    name.erase(end, last);
    return name;
}

} // namespace

bool IsBookAddress(std::string_view address)
{
    return HasPrefix(address, BookPrefix);
}

bool IsResourceAddress(std::string_view address)
{
    return HasPrefix(address, ResourcePrefix);
}

std::string AddressOfEntry(std::string_view name)
{
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string address(BookPrefix);
    for (const char c : WithForwardSlashes(name)) {
        const auto byte = static_cast<unsigned char>(c);
        if (NeedsNoEscape(c))
            address += c;
        else
            address += {'%', Digits[byte / 16], Digits[byte % 16]};
    }
    return address;
}

int EntryOfPath(std::string_view path, const IndexOfName& indexOf)
{
    const std::string asItCame(path.substr(0, path.find_first_of("?#")));
    const std::string decoded = Decode(asItCame);
    // A link with a bare "%" in it, such as "100% sure.htm", reaches us with its escapes escaped once more.
    std::array names{decoded, asItCame, Decode(decoded)};
    for (std::string& name : names) {
        name = WithForwardSlashes(name);
        TrimChar(name, '/');
        if (const int index = indexOf(name); index >= 0)
            return index;
    }
    // Pages made by some tools link "images//a.png", which a browser on the site's folder finds as
    // "images/a.png". That is tried only when no entry has the name as it stands.
    for (const std::string& name : names) {
        if (const std::string single = WithSingleSlashes(name); single != name)
            if (const int index = indexOf(single); index >= 0)
                return index;
    }
    return -1;
}

int EntryOfAddress(std::string_view address, const IndexOfName& indexOf)
{
    return IsBookAddress(address) ? EntryOfPath(address.substr(BookPrefix.size()), indexOf) : -1;
}

} // namespace qb
