// The half of Text.h that has to know where one character ends and the next begins.
#include "platform/system/Text.h"

#include <QChar>

#include <algorithm>
#include <cstring>

namespace qb {
namespace {

struct Character {
    char32_t Code;
    std::size_t Length;
    bool Valid;
};

/// The only range in which Windows-1252 differs from the first page of Unicode. The five bytes that it
/// leaves out stand for the controls of the same number.
constexpr char16_t Windows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t Replacement = 0xFFFD;

/// How many bytes at the start of `text` are plain ASCII, eight at a time where it can.
std::size_t AsciiPrefix(std::string_view text)
{
    constexpr std::uint64_t HighBits = 0x8080808080808080;
    std::size_t length = 0;
    for (std::uint64_t word; length + 8 <= text.size(); length += 8) {
        std::memcpy(&word, text.data() + length, 8);
        if (word & HighBits)
            break;
    }
    while (length < text.size() && static_cast<unsigned char>(text[length]) < 0x80)
        ++length;
    return length;
}

/// The bounds of a character's second byte, by its first, which rule out long forms, surrogates and numbers
/// beyond Unicode's range; the third and fourth bytes are 80 to BF.
struct Lead {
    std::size_t Length;
    unsigned Low, High;
};

Lead LeadOf(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2, 0x80, 0xBF};
    if (lead >= 0xE0 && lead <= 0xEF)
        return {3, lead == 0xE0 ? 0xA0U : 0x80U, lead == 0xED ? 0x9FU : 0xBFU};
    if (lead >= 0xF0 && lead <= 0xF4)
        return {4, lead == 0xF0 ? 0x90U : 0x80U, lead == 0xF4 ? 0x8FU : 0xBFU};
    return {0, 0, 0};
}

/// A character that does not start with ASCII. When it is broken, `Length` covers the bytes that were
/// right so far, at least one.
Character FirstMultiByte(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const Lead expected = LeadOf(lead);
    char32_t code = lead & (0x7FU >> expected.Length);
    std::size_t length = 1;
    for (; length < expected.Length && length < text.size(); ++length) {
        const auto next = static_cast<unsigned char>(text[length]);
        const bool fits = length == 1 ? next >= expected.Low && next <= expected.High : (next & 0xC0) == 0x80;
        if (!fits)
            break;
        code = code << 6 | static_cast<char32_t>(next & 0x3F);
    }
    if (expected.Length == 0 || length < expected.Length)
        return {Replacement, length, false};
    return {code, length, true};
}

Character FirstCharacter(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return {lead, 1, true};
    const Character character = FirstMultiByte(text);
    if (!character.Valid)
        return {Windows1252Character(lead), 1, false};
    return character;
}

/// Calls `ascii` with each run of ASCII and `other` with each other character.
template <typename Ascii, typename Other>
void ForEachPiece(std::string_view text, Ascii ascii, Other other)
{
    while (!text.empty()) {
        if (const std::size_t plain = AsciiPrefix(text); plain > 0) {
            ascii(text.substr(0, plain));
            text.remove_prefix(plain);
            continue;
        }
        const Character character = FirstCharacter(text);
        other(character);
        text.remove_prefix(character.Length);
    }
}

char32_t Fold(char32_t code)
{
    if (code < 0x80)
        return static_cast<char32_t>(LowerAscii(static_cast<char>(code)));
    return QChar::toCaseFolded(code);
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
    ForEachPiece(
        text, [](std::string_view) {}, [&](const Character& character) { valid &= character.Valid; });
    return valid;
}

std::string ToDisplayText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    ForEachPiece(
        text, [&](std::string_view ascii) { shown += ascii; },
        [&](const Character& character) { AppendUtf8(shown, character.Code); });
    return shown;
}

char32_t Windows1252Character(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? char32_t{Windows1252[byte - 0x80]} : char32_t{byte};
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes)
        AppendUtf8(text, Windows1252Character(static_cast<unsigned char>(c)));
    return text;
}

std::string RepairedUtf8(std::string_view text)
{
    std::string repaired;
    repaired.reserve(text.size());
    while (!text.empty()) {
        const std::size_t plain = AsciiPrefix(text);
        repaired += text.substr(0, plain);
        text.remove_prefix(plain);
        if (text.empty())
            break;
        const Character character = FirstMultiByte(text);
        AppendUtf8(repaired, character.Code);
        text.remove_prefix(character.Length);
    }
    return repaired;
}

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    ForEachPiece(
        text, [&](std::string_view ascii) { count += ascii.size(); }, [&](const Character&) { ++count; });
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
    ForEachPiece(
        text,
        [&](std::string_view ascii) {
            for (const char c : ascii)
                folded += LowerAscii(c);
        },
        [&](const Character& character) { AppendUtf8(folded, Fold(character.Code)); });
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
