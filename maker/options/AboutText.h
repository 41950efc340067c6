// The text of a book's about box, as the author writes it and as the book stores it.
#pragma once

#include <string>

namespace qb::maker {

/// What every start of the maker offers: the title, three lines of notice and a contact address.
std::string DesignedAboutMemo();

/// The memo's first line, its last line, and three of those between them, joined by CR LF. Lines that the
/// memo lacks are empty; a memo without any line gives an empty text.
std::string ComposeAboutText(std::string_view memo);

} // namespace qb::maker
