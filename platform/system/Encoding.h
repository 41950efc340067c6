// Text in encodings other than UTF-8, read with the system's own converter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qb {

/// The bytes, read in the named encoding, as UTF-8. A byte that the encoding does not define there becomes
/// U+FFFD. Nothing when the system does not know the encoding, or when the encoding does not read ASCII as
/// ASCII: such a name cannot have been declared in a text that was read as ASCII to find it.
std::optional<std::string> DecodeText(std::string_view bytes, std::string_view encoding);

} // namespace qb
