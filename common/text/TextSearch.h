// Finding a word in what a reader sees of pages.
#pragma once

#include "platform/system/TextKey.h"

#include <string>
#include <string_view>

namespace qb {

/// A word looked for in what a reader sees of pages, as a reader would find it: text that looks the same is
/// the same (canonical equivalence, so that a letter written whole is found where it is written as a letter
/// and an accent), and blanks of any kind and number match one another. Without `matchCase`, letters match
/// in either case by Unicode's full case folding, so that "STRASSE" finds "Straße". The word is found only
/// as whole characters: "e" is not found in "é", nor a Hangul syllable in a longer one; only a word that
/// starts with an accent is found on another character.
class TextSearch {
public:
    TextSearch(std::string_view word, bool matchCase);

    /// Reads the page a piece at a time, and only as far as the word.
    bool Finds(std::string_view page) const;
    /// In text that a reader sees, such as TextOfPage gives.
    bool FindsInText(std::string_view text) const;

private:
    class Matching;

    bool matchCase_;
    /// The key of the word.
    std::string key_;
    /// Whether the word starts a character, rather than with an accent or the like, which is found on
    /// whatever it stands.
    bool startsCharacter_;
    /// Text with none of them cannot hold the word.
    CharacterSources sources_;
    /// How many characters that are no blanks may make the word and what its boundaries are judged by.
    std::size_t reach_;
};

} // namespace qb
