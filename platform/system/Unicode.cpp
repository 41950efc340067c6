// The half of Text.h that has to know where one character ends and the next begins.
#include "platform/system/Text.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/uchar.h>

namespace qb {
namespace {

/// Small enough to travel in a register.
struct Character {
    char32_t Code;
    std::uint8_t Length;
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

/// A character that does not start with ASCII. When it is broken, `Length` covers the bytes that were right
/// so far, at least one. The bounds of the second byte rule out long forms, surrogates and numbers beyond
/// Unicode's range.
// Inlined, since every loop over text runs through these for each character.
[[gnu::always_inline]] inline Character FirstMultiByte(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const auto continues = [&](std::size_t at, unsigned low = 0x80, unsigned high = 0xBF) {
        return at < text.size() && bytes[at] >= low && bytes[at] <= high;
    };
    const auto tail = [&](std::size_t at) { return static_cast<char32_t>(bytes[at] & 0x3F); };
    const unsigned lead = bytes[0];
    if (lead >= 0xC2 && lead <= 0xDF) {
        if (!continues(1))
            return {Replacement, 1, false};
        return {(lead & 0x1F) << 6 | tail(1), 2, true};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continues(1, lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF))
            return {Replacement, 1, false};
        if (!continues(2))
            return {Replacement, 2, false};
        return {(lead & 0x0F) << 12 | tail(1) << 6 | tail(2), 3, true};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continues(1, lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF))
            return {Replacement, 1, false};
        if (!continues(2))
            return {Replacement, 2, false};
        if (!continues(3))
            return {Replacement, 3, false};
        return {(lead & 0x07) << 18 | tail(1) << 12 | tail(2) << 6 | tail(3), 4, true};
    }
    return {Replacement, 1, false};
}

[[gnu::always_inline]] inline Character FirstCharacter(std::string_view text)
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
        if (static_cast<unsigned char>(text.front()) < 0x80) {
            const std::size_t plain = AsciiPrefix(text);
            ascii(text.substr(0, plain));
            text.remove_prefix(plain);
            continue;
        }
        const Character character = FirstCharacter(text);
        other(character);
        text.remove_prefix(character.Length);
    }
}

bool IsAsciiText(std::string_view text)
{
    return AsciiPrefix(text) == text.size();
}

} // namespace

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
    // Most keys are names in ASCII, which ICU would fold no differently.
    if (IsAsciiText(text))
        return LowerAscii(text);
    const std::string shown = ToDisplayText(text);
    std::string folded;
    folded.reserve(shown.size());
    icu::StringByteSink<std::string> sink(&folded);
    UErrorCode status = U_ZERO_ERROR;
    icu::CaseMap::utf8Fold(U_FOLD_CASE_DEFAULT, {shown.data(), static_cast<std::int32_t>(shown.size())}, sink,
                           nullptr, status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Unicode: ") + u_errorName(status));
    return folded;
}

bool SameText(std::string_view a, std::string_view b)
{
    if (IsAsciiText(a) && IsAsciiText(b))
        return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
    return FoldCase(a) == FoldCase(b);
}

bool StartsWithText(std::string_view text, std::string_view prefix)
{
    return SameText(FirstCharacters(text, CharacterCount(prefix)), prefix);
}

} // namespace qb
