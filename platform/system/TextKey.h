// Keys under which texts that a reader cannot tell apart are equal, made a piece at a time so that a large
// text is never held twice: canonically equivalent texts have one key, and so have texts that differ only in
// their blanks, and without regard to letter case texts that differ only in case, by Unicode's full case
// folding ("Straße" and "STRASSE").
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qb {

/// Appends the key of each piece of a text to `key` as far as what follows cannot change it, and holds back
/// the rest: an accent in the next piece may still join the letter before it. The key is composed (NFC),
/// and without regard to case the folding of the decomposed text (canonical caseless matching). Each run of
/// blanks (see BlankAt) in it is one space.
class TextKeyWriter {
public:
    explicit TextKeyWriter(bool caseless) : caseless_(caseless) {}

    void Write(std::string_view text, std::string& key);
    /// The end of the text: what was held back.
    void Finish(std::string& key);

private:
    /// The first and the last place before which the text may be cut, or its size and 0.
    std::size_t FirstCut(std::string_view text) const;
    std::size_t LastCut(std::string_view text) const;
    /// Keys a part after which the text may be cut.
    void WriteWhole(std::string_view text, std::string& key);
    /// Of characters that are not all settled: valid until the next call.
    std::string_view KeyOf(std::string_view text);
    /// Text that is its own key but for runs of spaces.
    void AppendPlain(std::string_view text, std::string& key);
    void AppendCollapsed(std::string_view text, std::string& key);

    bool caseless_;
    std::string held_;
    bool inBlank_ = false;
    std::string joined_;
    std::array<std::string, 2> scratch_;
};

std::string TextKey(std::string_view text, bool caseless);

/// Whether `at` lies between two characters as a reader sees them (grapheme clusters), so that neither an
/// accent nor a part of a Hangul syllable is on one side and its letter on the other. The start and the end
/// of the text are boundaries; the text is read as UTF-8.
bool IsCharacterBoundary(std::string_view text, std::size_t at);

/// The length of the blank that starts at `at`, or 0: a control character or one of Unicode's spaces, the
/// no-break space among them.
std::size_t BlankAt(std::string_view text, std::size_t at);
/// Whether a character that does not start with ASCII may be one of Unicode's spaces, by its first two
/// bytes: U+0085, U+00A0, U+1680, U+2000 to U+205F and U+3000 begin so. A text is passed over quickly by it.
constexpr bool MayStartBlank(std::string_view start)
{
    if (start.size() < 2)
        return false;
    const auto lead = static_cast<unsigned char>(start[0]), next = static_cast<unsigned char>(start[1]);
    return (lead == 0xC2 && (next == 0x85 || next == 0xA0)) || (lead == 0xE1 && next == 0x9A) ||
           (lead == 0xE2 && (next == 0x80 || next == 0x81)) || (lead == 0xE3 && next == 0x80);
}

} // namespace qb
