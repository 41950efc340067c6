// Secrets that only this user can read back, sealed with a random key kept in a private file.
#pragma once

#include <optional>
#include <string>

namespace qb {

/// One line of printable text that starts with a mark. The key is made on first use. Throws FileError.
std::string ProtectData(std::string_view secret);
/// Whether the text carries the mark of ProtectData.
bool IsProtectedData(std::string_view text);
/// Nothing when the text is damaged or was sealed with another key.
std::optional<std::string> UnprotectData(std::string_view text);

} // namespace qb
