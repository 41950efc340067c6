// The text of a page as a browser reads it, for its title and for finding words in it.
#pragma once

#include "common/text/HtmlCharset.h"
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
    /// The same, in the encoding in which the page is already known to read.
    PageReader(std::string_view page, const PageEncoding& encoding);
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

/// Each run of blanks and control characters as one space.
std::string CollapseBlanks(std::string_view text);

/// What a reader sees of a page: its text, read by a PageReader, without what THtmlText leaves out, with
/// every character reference decoded. It is handed to `take` a piece at a time, so that the text of a large
/// page is never held whole; `take` returns whether to go on.
void ReadTextOfPage(std::string_view page, const std::function<bool(std::string_view piece)>& take);
std::string TextOfPage(std::string_view page);

} // namespace qb
