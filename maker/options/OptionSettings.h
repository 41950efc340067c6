// What the options window keeps in the settings file.
#pragma once

#include "common/package/BookOptions.h"

namespace qb::maker {

inline constexpr int CompressLevelCount = 4;

/// The icon or brand file that was opened last.
struct RememberedFile {
    std::string Name;
    std::string Path; // the folder where the next dialog starts
};

struct OptionSettings {
    BookOptions Book;
    RememberedFile Icon;
    RememberedFile Brand;
    /// The stored password could not be unprotected, so it is empty and switched off.
    bool PasswordLost = false;
};

/// A missing key gives its default.
OptionSettings LoadOptionSettings();
/// When the password cannot be protected, the rest is written without it and then a FileError is thrown.
void SaveOptionSettings(OptionSettings settings);

} // namespace qb::maker
