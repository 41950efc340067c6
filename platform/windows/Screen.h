// The screen's measures, and the present state of the pointer and the keyboard.
#pragma once

#include "platform/windows/Geometry.h"

namespace qb {

Size PrimaryScreenSize();
/// The top-left corner of the area that all screens span together.
Point VirtualScreenOrigin();
/// Logical pixels, measured vertically.
int ScreenPixelsPerInch();
/// What a caption adds to the height of a window.
int CaptionHeight();

Point CursorPosition();

struct ModifierKeys {
    bool Shift;
    bool Control;
    bool Alt;
};

/// As of the input message that is being handled.
ModifierKeys HeldModifierKeys();

} // namespace qb
