// Keys under which texts that a reader cannot tell apart are equal, made a piece at a time so that a large
// text is never held twice: canonically equivalent texts have one key, and so have texts that differ only in
// their blanks, and without regard to letter case texts that differ only in case, by Unicode's full case
// folding ("Straße" and "STRASSE").
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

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

    /// The first and the last place before which the text may be cut, or its size and 0: the keys of the
    /// parts on either side of it, each made alone, are the key of the whole but for a run of blanks there.
    std::size_t FirstCut(std::string_view text) const;
    std::size_t LastCut(std::string_view text) const;

private:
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

/// The characters of a text from which one character of a word's key can come, so that text with none of
/// them cannot hold the word, and need not be keyed. Of the word's key decomposed, the character is the last
/// that starts a character and is no blank (a blank of the key may come from any blank); its sources are
/// those whose key, decomposed, holds it: itself, its cases and what folds to it ("ß" for "s", "ﬁ" for
/// "i", the Kelvin sign for "k"), and what decomposes to it, as accented letters and Hangul syllables do.
class CharacterSources {
public:
    CharacterSources(std::string_view key, bool caseless);

    /// Whether the key has a character to go by: one that is all blanks has none.
    bool Any() const { return !characters_.empty(); }
    /// The start of the first source in `text`, or its size. A character that the text ends in the middle
    /// of counts as one if it may be.
    std::size_t Find(std::string_view text) const;
    /// The start of the last, or the text's size.
    std::size_t FindLast(std::string_view text) const;

private:
    bool IsSource(std::string_view text, std::size_t at) const;

    /// Sources are looked for by each of their first bytes in turn where they have no more than these.
    static constexpr std::size_t MostLeadBytes = 8;
    /// After a byte that starts another character, the bytes that are looked at one at a time.
    static constexpr std::size_t ByByte = 256;

    /// Sorted.
    std::vector<char32_t> characters_;
    /// The first bytes of their UTF-8, as a table and as a list.
    std::array<bool, 256> leads_{};
    std::vector<char> leadBytes_;
};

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
