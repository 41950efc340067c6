// The text of a page as a browser reads it, for its title and for finding words in it.
#pragma once

#include "platform/system/Encoding.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

/// The bytes of a page, read in the encoding in which a browser reads it (see EncodingOfPage).
class PageReader {
public:
    explicit PageReader(std::string_view page);
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;

    /// Where tags are found: the page without its byte order mark, or, in an encoding whose bytes below
    /// 0x80 are not all ASCII, the page made UTF-8.
    std::string_view Markup() const { return markup_; }
    /// Bytes of the markup as UTF-8.
    std::string Text(std::string_view bytes) const;
    /// The same, handed to `piece` in parts, so that the text of a large page need not be held at once.
    void TextInPieces(std::string_view bytes, const std::function<void(std::string_view text)>& piece) const;

private:
    /// Of the markup's bytes; none where the markup is the page made UTF-8.
    std::optional<TextDecoder> decoder_;
    /// A page whose tags are found only in what it reads as, made UTF-8.
    std::string converted_;
    std::string_view markup_;
};

/// Each run of blanks and control characters as one space; with `noBreak`, the no-break space among them.
std::string CollapseBlanks(std::string_view text, bool noBreak);

/// What a reader sees of a page: its text, read by a PageReader, without what THtmlText leaves out, with
/// every character reference decoded.
std::string TextOfPage(std::string_view page);

/// A word looked for in what a reader sees of pages. Blanks of any kind and number match one another.
/// Without `matchCase`, letters match in either case, by Unicode's case folding.
class TextSearch {
public:
    TextSearch(std::string_view word, bool matchCase);

    bool Finds(std::string_view page) const;
    /// In text that a reader sees, such as TextOfPage gives.
    bool FindsInText(std::string_view text) const;

private:
    bool MatchesAt(std::string_view text, std::size_t at) const;

    bool matchCase_;
    /// Blanks made one space, and folded without `matchCase`.
    std::string word_;
    /// The bytes with which the characters that match the word's first one start, so that only the places
    /// where one stands are compared and the text need not be folded.
    std::string starts_;
};

} // namespace qb
