// The system's list of small file icons, by index.
#pragma once

#include <string_view>

namespace qb {

constexpr int OpenFolderIconIndex = 4;

/// The same for all names of one file type, in every run. It goes by the extension alone.
int SystemIconIndex(std::string_view fileName);

} // namespace qb
