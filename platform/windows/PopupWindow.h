// Top-level windows without a frame.
#pragma once

#include "platform/windows/Window.h"

namespace qb {

/// Has a thin border, lies above all other windows and is never activated. The mouse passes through it when
/// its procedure answers a hit test with Transparent.
class PopupWindow : public Window {
public:
    explicit PopupWindow(const WindowParams& params);

    void Show() override;
    void SetBounds(const Rect& bounds) override;
};

/// Is never shown: it only receives timer and posted messages.
class MessageWindow : public Window {
public:
    explicit MessageWindow(const WindowParams& params);

    void Show() override {}
};

} // namespace qb
