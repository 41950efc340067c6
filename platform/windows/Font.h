// The look of a text, and the room it takes.
#pragma once

#include "platform/windows/Geometry.h"
#include "platform/windows/Gradient.h"

#include <string>

namespace qb {

struct Font {
    std::string Name; // a family that is not installed is replaced by a plain sans font
    int Size = 0;     // in points; 0 is the system's size for dialogs
    TColor Color = clBtnText;
    bool Bold = false;
    bool Underline = false;
};

/// Lines end at line breaks and, when `wrapWidth` is not 0, between words.
Size MeasureText(const Font& font, std::string_view text, int wrapWidth = 0);

} // namespace qb
