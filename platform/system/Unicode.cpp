// The half of Text.h that has to know where one character ends and the next begins.
#include "platform/system/Text.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

namespace qb {
namespace {

struct Character {
    char32_t Code;
    std::size_t Length;
    bool Valid;
};

/// The only range in which Windows-1252 differs from the first page of Unicode.
constexpr char16_t Windows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

Character FirstCharacter(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return {lead, 1, true};

    const Character stray{lead < 0xA0 ? char32_t{Windows1252[lead - 0x80]} : char32_t{lead}, 1, false};
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > text.size())
        return stray;

    char32_t code = lead & (0x7FU >> length);
    for (const char c : text.substr(1, length - 1)) {
        if ((c & 0xC0) != 0x80)
            return stray;
        code = code << 6 | static_cast<char32_t>(c & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return stray;
    return {code, length, true};
}

template <typename Visit>
void ForEachCharacter(std::string_view text, Visit visit)
{
    while (!text.empty()) {
        const Character character = FirstCharacter(text);
        visit(character);
        text.remove_prefix(character.Length);
    }
}

char32_t Fold(char32_t code)
{
    // A locale of our own, so that the result does not depend on the user's.
    static const locale_t Unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (code < 0x80)
        return static_cast<char32_t>(LowerAscii(static_cast<char>(code)));
    // By way of the capital, which unites letters that have two small forms.
    return Unicode ? towlower_l(towupper_l(code, Unicode), Unicode) : code;
}

} // namespace

void AppendUtf8(std::string& text, char32_t code)
{
    const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr char32_t LeadMark[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(LeadMark[trailing] | code >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

bool IsValidUtf8(std::string_view text)
{
    bool valid = true;
    ForEachCharacter(text, [&](const Character& character) { valid &= character.Valid; });
    return valid;
}

std::string ToDisplayText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    ForEachCharacter(text, [&](const Character& character) { AppendUtf8(shown, character.Code); });
    return shown;
}

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    ForEachCharacter(text, [&](const Character&) { ++count; });
    return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count)
{
    std::size_t length = 0;
    for (; count > 0 && length < text.size(); --count)
        length += FirstCharacter(text.substr(length)).Length;
    return text.substr(0, length);
}

std::string FoldCase(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    ForEachCharacter(text, [&](const Character& character) { AppendUtf8(folded, Fold(character.Code)); });
    return folded;
}

bool SameText(std::string_view a, std::string_view b)
{
    while (!a.empty() && !b.empty()) {
        const Character left = FirstCharacter(a);
        const Character right = FirstCharacter(b);
        if (Fold(left.Code) != Fold(right.Code))
            return false;
        a.remove_prefix(left.Length);
        b.remove_prefix(right.Length);
    }
    return a.empty() && b.empty();
}

bool StartsWithText(std::string_view text, std::string_view prefix)
{
    return SameText(FirstCharacters(text, CharacterCount(prefix)), prefix);
}

} // namespace qb
