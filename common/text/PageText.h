// The text of a page as a browser reads it, for its title and for finding words in it.
#pragma once

#include "platform/system/Encoding.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

/// The bytes of a page, read in the encoding that it declares (see DeclaredEncoding), else as UTF-8 when
/// they are valid UTF-8, else as Windows-1252.
class PageReader {
public:
    explicit PageReader(std::string_view page);
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;

    /// Where tags are found: the page, or a page in UTF-16 made UTF-8.
    std::string_view Markup() const { return markup_; }
    /// Bytes of the markup as UTF-8.
    std::string Text(std::string_view bytes) const;

private:
    std::string_view page_;
    /// Whether the page is yet to be looked through for a declaration. Text in ASCII reads the same in every
    /// encoding that one may name, so a page whose title is in ASCII need not be.
    mutable bool undeclared_ = true;
    /// None while the encoding is not declared.
    mutable std::optional<TextDecoder> decoder_;
    /// A page in UTF-16, made UTF-8.
    std::string converted_;
    bool madeUtf8_ = false;
    std::string_view markup_;
};

/// Each run of blanks and control characters as one space; with `anyBlank`, Unicode's other spaces, the
/// no-break space among them, are blanks too.
std::string CollapseBlanks(std::string_view text, bool anyBlank);

/// What a reader sees of a page: its text, read by a PageReader, without what THtmlText leaves out, with
/// every character reference decoded. It is handed to `take` a piece at a time, so that the text of a large
/// page is never held whole; `take` returns whether to go on.
void ReadTextOfPage(std::string_view page, const std::function<bool(std::string_view piece)>& take);
std::string TextOfPage(std::string_view page);

} // namespace qb
