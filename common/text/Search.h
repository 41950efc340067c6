// Finding a byte pattern in a buffer.
#pragma once

#include <cstddef>
#include <string_view>

namespace qb {

/// The offset of the first occurrence, or -1. Without `matchCase` the letters A to Z, and only those, are
/// folded. An empty pattern is found at 0.
std::ptrdiff_t SearchBuffer(std::string_view buffer, std::string_view pattern, bool matchCase);

} // namespace qb
