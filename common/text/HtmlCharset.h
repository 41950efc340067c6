// The encoding in which a browser reads the bytes of a page.
#pragma once

#include <string>
#include <string_view>

namespace qb {

/// Bytes of a page as UTF-8: read in the encoding that `head`, the page up to them, declares by a byte order
/// mark or a meta element, else as UTF-8 when they are valid UTF-8, else as Windows-1252. A declared
/// encoding that the system does not know counts as none.
std::string PageTextToUtf8(std::string_view head, std::string_view bytes);

} // namespace qb
