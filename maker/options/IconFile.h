// Icon files, and the one kind of image in them that can take the place of the viewer's own.
#pragma once

#include "platform/system/Bytes.h"

#include <optional>
#include <string>

namespace qb::maker {

/// Why a file gives no icon. The window has the words for it, in its language.
struct IconRefused : std::exception {
    enum class Reason { InvalidFile, NoSuitableImage };

    explicit IconRefused(Reason why) : Why(why) {}

    Reason Why;
};

/// The icon file of a book whose author has chosen none.
Bytes LoadDefaultIcon();

/// An icon file that holds only the first image of 32 x 32 pixels and 256 colours. Nothing when there is no
/// such file. Throws IconRefused or FileError.
std::optional<Bytes> ExtractIcon32(const std::string& fileName);

} // namespace qb::maker
