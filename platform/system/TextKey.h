// Keys under which texts that a reader cannot tell apart are equal, made a piece at a time so that a large
// text is never held twice: canonically equivalent texts have one key, and without regard to letter case
// so have texts that differ only in case, by Unicode's full case folding ("Straße" and "STRASSE").
#pragma once

#include <string>
#include <string_view>

namespace qb {

/// Appends the key of each piece of a text to `key` as far as what follows cannot change it, and holds back
/// the rest: an accent in the next piece may still join the letter before it. The key is composed (NFC),
/// and without regard to case the folding of the decomposed text (canonical caseless matching).
class TextKeyWriter {
public:
    explicit TextKeyWriter(bool caseless) : caseless_(caseless) {}

    void Write(std::string_view text, std::string& key);
    /// The end of the text: what was held back.
    void Finish(std::string& key);

private:
    /// Keys a part after which the text may be cut.
    void WriteWhole(std::string_view text, std::string& key) const;

    bool caseless_;
    std::string held_;
};

std::string TextKey(std::string_view text, bool caseless);

/// Whether `at` lies between two characters as a reader sees them (grapheme clusters), so that neither an
/// accent nor a part of a Hangul syllable is on one side and its letter on the other. The start and the end
/// of the text are boundaries; the text is read as UTF-8.
bool IsCharacterBoundary(std::string_view text, std::size_t at);

/// The length of the blank that starts at `at`, or 0: a control character or one of Unicode's spaces, the
/// no-break space among them.
std::size_t BlankAt(std::string_view text, std::size_t at);

} // namespace qb
