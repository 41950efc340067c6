// Opening links and the program's own files. A link may come from a book or from the network, so the two
// never share a road.
#pragma once

#include <optional>
#include <string>

namespace qb {

/// Whether the text starts with "http://" or "https://", in any letter case.
bool IsWebAddress(std::string_view text);

/// The web or mail address that a link stands for. A text with an at-sign anywhere is a mail address, and
/// "www." starts a web address. Nothing for any other text.
std::optional<std::string> AddressOfLink(std::string_view link);

/// Opens AddressOfLink, when there is one. Failures are not reported.
void OpenUrl(std::string_view link);
/// Opens a file or folder of the program's or its user's choosing. Failures are not reported.
void OpenPath(const std::string& path);

} // namespace qb
