// The system's lists of file icons, by index.
#pragma once

#include <string_view>

namespace qb {

/// Both lists hold the same pictures; the value is their side in pixels.
enum class SystemImageList { Small = 16, Large = 32 };

constexpr int OpenFolderIconIndex = 4;

/// The same for all names of one file type, in every run. It goes by the extension alone.
int ShellIconIndex(std::string_view fileName);

} // namespace qb
