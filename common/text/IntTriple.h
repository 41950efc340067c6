// Three integers as text, each followed by a semicolon: the form in which a bookmark is stored.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qb {

using IntTriple = std::array<std::int32_t, 3>;

std::string IntTripleToText(const IntTriple& numbers);

/// Anything up to a first "=" is dropped, and a field without its semicolon is -1. A field that is no number
/// becomes `forBadField`; without that, there is no result.
std::optional<IntTriple> TextToIntTriple(std::string_view text, std::optional<std::int32_t> forBadField = {});

} // namespace qb
