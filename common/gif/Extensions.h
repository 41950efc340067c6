// The extension blocks that may stand before an image of a GIF picture.
#pragma once

#include "common/gif/ColorTable.h"

#include <variant>

namespace qb::gif {

/// Only the delay is applied: frames are opaque and are never disposed of.
struct TGraphicControlExtension {
    int DelayTime = 0; // hundredths of a second

    int DelayFigure() const;
};

/// Text to be painted on the image that follows.
struct TPlainTextExtension {
    TextBox Grid; // with the first string of the text, which lies in the file's bytes
    int ForegroundIndex = 0;
    int BackgroundIndex = 0;

    /// Throws Error when the image has a table and it lacks one of the two colours.
    TextBox InColors(const std::optional<TColorTable>& table) const;
};

using TGIFExtension = std::variant<TGraphicControlExtension, TPlainTextExtension>;

/// Reads an extension from its label on. Those that do nothing to a frame are passed over and give none.
std::optional<TGIFExtension> ReadExtension(ByteReader& in);

} // namespace qb::gif
