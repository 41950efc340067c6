// Painting text into a picture that belongs to no window.
#pragma once

#include "platform/system/Pixels.h"

namespace qb {

/// In the system font, so the application object must exist.
void PaintText(PixelBuffer& picture, const TextBox& box);

} // namespace qb
