// Character references in the text of a page, decoded as browsers decode them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qb {

struct NamedReference {
    std::string_view Name;
    char32_t Code;
    bool SemicolonOptional;
};

/// The names of HTML 4 and a few of its successor's, sorted.
std::span<const NamedReference> NamedReferences();

/// Decimal, hexadecimal and named references in UTF-8 text, in the way of text between tags: a reference
/// that is not one stays as it stands.
std::string DecodeCharacterReferences(std::string_view text);

} // namespace qb
