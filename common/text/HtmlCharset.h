// The encoding in which a browser reads the bytes of a page.
#pragma once

#include "platform/system/Encoding.h"

#include <optional>
#include <string_view>

namespace qb {

struct PageEncoding {
    TextDecoder Decoder;
    /// The byte order mark, which is no text.
    std::size_t MarkSize = 0;
    /// Given by a byte order mark of UTF-16.
    bool Wide = false;
};

/// The encoding that a page's byte order mark gives, if it has one.
std::optional<PageEncoding> MarkedEncoding(std::string_view page);

/// The encoding that a page declares: by a byte order mark, else by the first meta element that names an
/// encoding that browsers know, among the tags of its first 1,024 bytes and of its head beyond them.
std::optional<PageEncoding> DeclaredEncoding(std::string_view page);

/// The encoding in which a browser reads a page: the one it declares, else UTF-8 where it is valid UTF-8,
/// else the one that the system's detector finds.
PageEncoding EncodingOfPage(std::string_view page);

} // namespace qb
