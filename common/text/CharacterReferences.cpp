#include "common/text/CharacterReferences.h"

#include "platform/system/Text.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace qb {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t LastCode = 0x10FFFF;

bool IsDigit(char c, int base)
{
    return (c >= '0' && c <= '9') || (base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}

int DigitValue(char c)
{
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

bool IsAlphanumeric(char c)
{
    return IsDigit(c, 10) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
}

using Reference = std::optional<std::pair<std::string, std::size_t>>;

std::string AsUtf8(char32_t code)
{
    std::string text;
    AppendUtf8(text, code);
    return text;
}

/// What a numbered reference stands for. Pages written for Windows number the punctuation of its code page,
/// and browsers honour that.
std::string NumberedCharacter(char32_t code)
{
    if (code == 0 || code > LastCode || (code >= 0xD800 && code <= 0xDFFF))
        return AsUtf8(ReplacementCharacter);
    if (code >= 0x80 && code <= 0x9F)
        return AsUtf8(Windows1252Character(static_cast<unsigned char>(code)));
    return AsUtf8(code);
}

/// After "&#": the character and how many bytes of `rest` it took, or nothing when no digit follows.
Reference Numbered(std::string_view rest)
{
    const int base = !rest.empty() && (rest.front() | 0x20) == 'x' ? 16 : 10;
    std::size_t length = base == 16 ? 1 : 0;
    char32_t code = 0;
    for (; length < rest.size() && IsDigit(rest[length], base); ++length)
        code = std::min<char32_t>(code * static_cast<char32_t>(base) +
                                      static_cast<char32_t>(DigitValue(rest[length])),
                                  LastCode + 1);
    if (length == (base == 16 ? 1U : 0U))
        return std::nullopt;
    if (length < rest.size() && rest[length] == ';')
        ++length;
    return std::pair{NumberedCharacter(code), length};
}

const NamedReference* FindName(std::string_view name)
{
    // A page may hold thousands of references, and an old name is looked for at each length it may have.
    static const auto byName = [] {
        std::unordered_map<std::string_view, const NamedReference*> names;
        names.reserve(NamedReferences().size());
        for (const NamedReference& named : NamedReferences())
            names.emplace(named.Name, &named);
        return names;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

/// After "&": the character and how many bytes of `rest` it took. A name needs its semicolon, unless it is
/// one of the old ones, which are also found at the start of a longer word.
Reference Named(std::string_view rest)
{
    const std::size_t word =
        static_cast<std::size_t>(std::ranges::find_if_not(rest, IsAlphanumeric) - rest.begin());
    if (word < rest.size() && rest[word] == ';') {
        if (const NamedReference* whole = FindName(rest.substr(0, word)))
            return std::pair{std::string(whole->Text), word + 1};
    }
    static const std::size_t longest = [] {
        std::size_t length = 0;
        for (const NamedReference& named : NamedReferences())
            length = named.SemicolonOptional ? std::max(length, named.Name.size()) : length;
        return length;
    }();
    for (std::size_t length = std::min(word, longest); length > 0; --length) {
        const NamedReference* start = FindName(rest.substr(0, length));
        if (start && start->SemicolonOptional)
            return std::pair{std::string(start->Text), length};
    }
    return std::nullopt;
}

} // namespace

std::string DecodeCharacterReferences(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at; (at = text.find('&')) != std::string_view::npos;) {
        decoded.append(text.substr(0, at + 1));
        text.remove_prefix(at + 1);
        const bool numbered = text.starts_with('#');
        const auto reference = numbered ? Numbered(text.substr(1)) : Named(text);
        if (!reference)
            continue;
        decoded.pop_back();
        decoded += reference->first;
        text.remove_prefix(reference->second + (numbered ? 1 : 0));
    }
    return decoded.append(text);
}

} // namespace qb
