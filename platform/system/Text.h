// Text is bytes in the system code page, UTF-8. Bytes that are not valid UTF-8 are stored unchanged and
// count as Windows-1252 wherever they are shown or compared.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

bool IsValidUtf8(std::string_view text);
/// The text as valid UTF-8, for showing.
std::string ToDisplayText(std::string_view text);
/// The character that Windows-1252 gives a byte, and the five bytes it leaves out as the controls of the same
/// number, as browsers read them.
char32_t Windows1252Character(unsigned char byte);
std::size_t CharacterCount(std::string_view text);
/// Writes the character as UTF-8 at `out`, which has room for four bytes; returns the end.
inline char* WriteUtf8(char32_t code, char* out)
{
    const auto put = [&](char32_t bits) { *out++ = static_cast<char>(bits); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | code >> 6);
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | code >> 12);
        put(0x80 | (code >> 6 & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | code >> 18);
        put(0x80 | (code >> 12 & 0x3F));
        put(0x80 | (code >> 6 & 0x3F));
        put(0x80 | (code & 0x3F));
    }
    return out;
}

inline void AppendUtf8(std::string& text, char32_t code)
{
    char bytes[4];
    text.append(bytes, WriteUtf8(code, bytes));
}
/// At most `count` characters from the start; a character is never cut.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

/// A key under which texts that differ only in letter case, in any script, are equal: Unicode's full case
/// folding, by which "Straße" and "STRASSE" are one. A byte that is not UTF-8 counts as Windows-1252.
std::string FoldCase(std::string_view text);
/// Whether the texts are the same but for letter case, by FoldCase.
bool SameText(std::string_view a, std::string_view b);
bool StartsWithText(std::string_view text, std::string_view prefix);

constexpr char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string LowerAscii(std::string_view text);

/// Without the blanks and control characters at either end.
std::string Trim(std::string_view text);
void TrimLeadingChar(std::string& text, char c);
void TrimTrailingChar(std::string& text, char c);
/// Removes `c` from both ends.
void TrimChar(std::string& text, char c);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Lines end at CR LF, LF or CR; a line end at the very end starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);
/// Returns what stands before the first `separator` and leaves what follows it in `rest`. Without a
/// separator the whole of `rest` is taken.
std::string_view TakeUntil(std::string_view& rest, std::string_view separator);
/// The whole text as a decimal integer, with an optional sign and blanks around it.
std::optional<std::int32_t> ParseInteger(std::string_view text);

} // namespace qb
