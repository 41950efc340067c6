// Which requests for a part of a served file no part of it can answer.
#pragma once

#include <cstdint>
#include <string_view>

namespace qb {

/// True when `header`, a request's Range header, is a set of byte ranges none of which lies in a file of
/// `size` bytes: a web server answers it with 416. It is read as the web engine reads it, blanks and a "+"
/// included, so that every range the engine would take is judged here. Anything else asks for the whole file.
bool RangeNotSatisfiable(std::string_view header, std::uint64_t size);

} // namespace qb
