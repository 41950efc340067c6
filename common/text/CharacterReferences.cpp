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

/// How many bytes of the text after a reference's "&" it took, when there is one.
using Taken = std::optional<std::size_t>;

/// Appends what a numbered reference stands for. Pages written for Windows number the punctuation of its
/// code page, and browsers honour that.
void AppendNumberedCharacter(char32_t code, std::string& out)
{
    if (code == 0 || code > LastCode || (code >= 0xD800 && code <= 0xDFFF))
        code = ReplacementCharacter;
    else if (code >= 0x80 && code <= 0x9F)
        code = Windows1252Character(static_cast<unsigned char>(code));
    AppendUtf8(out, code);
}

/// After "&#": appends the character, unless no digit follows.
Taken AppendNumbered(std::string_view rest, std::string& out)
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
    AppendNumberedCharacter(code, out);
    return length + 1;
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

/// After "&": appends the character, when there is one. A name needs its semicolon, unless it is one of the
/// old ones, which are also found at the start of a longer word.
Taken AppendNamed(std::string_view rest, std::string& out)
{
    const std::size_t word =
        static_cast<std::size_t>(std::ranges::find_if_not(rest, IsAlphanumeric) - rest.begin());
    const auto take = [&](const NamedReference& named, std::size_t length) {
        out += named.Text;
        return length;
    };
    if (word < rest.size() && rest[word] == ';') {
        if (const NamedReference* whole = FindName(rest.substr(0, word)))
            return take(*whole, word + 1);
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
            return take(*start, length);
    }
    return std::nullopt;
}

void AppendDecoded(std::string_view text, std::string& decoded)
{
    for (std::size_t at; (at = text.find('&')) != std::string_view::npos;) {
        decoded.append(text.substr(0, at));
        text.remove_prefix(at + 1);
        const Taken taken =
            text.starts_with('#') ? AppendNumbered(text.substr(1), decoded) : AppendNamed(text, decoded);
        if (taken)
            text.remove_prefix(*taken);
        else
            decoded += '&';
    }
    decoded.append(text);
}

/// Where the text ends in a reference that more text may still go on with, or npos.
std::size_t OpenReference(std::string_view text)
{
    static const std::size_t longest =
        std::ranges::max(NamedReferences(), {}, [](const NamedReference& named) {
            return named.Name.size();
        }).Name.size();
    const std::size_t at = text.rfind('&');
    if (at == std::string_view::npos)
        return at;
    std::string_view rest = text.substr(at + 1);
    if (rest.starts_with('#')) {
        rest.remove_prefix(1);
        const int base = !rest.empty() && (rest.front() | 0x20) == 'x' ? 16 : 10;
        rest.remove_prefix(base == 16 ? 1 : 0);
        return std::ranges::all_of(rest, [&](char c) { return IsDigit(c, base); }) ? at
                                                                                   : std::string_view::npos;
    }
    return rest.size() <= longest && std::ranges::all_of(rest, IsAlphanumeric) ? at : std::string_view::npos;
}

/// A number that is still open, made short: its value counts only up to the first that is no character.
std::string ShortNumber(std::string_view reference)
{
    const std::size_t digits = reference.find_first_not_of("&#xX");
    if (digits == std::string_view::npos || reference.size() - digits <= 8)
        return std::string(reference);
    std::string_view number = reference.substr(digits);
    number.remove_prefix(std::min(number.find_first_not_of('0'), number.size() - 1));
    return std::string(reference.substr(0, digits)).append(number.size() > 8 ? "99999999" : number);
}

} // namespace

std::string DecodeCharacterReferences(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    AppendDecoded(text, decoded);
    return decoded;
}

void ReferenceDecoder::Write(std::string_view text, std::string& decoded)
{
    std::string_view rest = text;
    if (!held_.empty()) {
        joined_.assign(held_).append(text);
        held_.clear();
        rest = joined_;
    }
    const std::size_t open = OpenReference(rest);
    AppendDecoded(rest.substr(0, open), decoded);
    if (open != std::string_view::npos)
        held_ = ShortNumber(rest.substr(open));
}

void ReferenceDecoder::Finish(std::string& decoded)
{
    AppendDecoded(held_, decoded);
    held_.clear();
}

} // namespace qb
