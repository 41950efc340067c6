// A top-level window with a frame, a system menu and an optional menu bar.
#pragma once

#include "platform/windows/NativeMenu.h"

namespace qb {

class FramePeer;

/// Its bounds include CaptionHeight, and it never grows beyond the screen. Without the style SystemMenu the
/// user cannot close it.
///
/// The system menu is the layer's own, since a window manager's takes no further entries. Alt+Space opens it,
/// as do a right click on a menu bar, toolbar or status bar, and F10 while there is no menu bar.
class FrameWindow : public Window {
public:
    explicit FrameWindow(const WindowParams& params);

    void Show() override;
    void SetBounds(const Rect& bounds) override;
    void SetText(std::string_view text) override;
    void SetStyle(WindowStyles style) override;
    void SetIconResource(int number);
    /// The window in front of which this one stays from its next showing on, unless it can be minimised.
    void SetOwner(const Window* owner);

    /// Shows the menu's entries as the menu bar; null removes the bar.
    void SetMenu(const NativeMenu* menu);
    NativeMenu& SystemMenu();

    /// While this window is shown, no other window of the program takes input. Calls for several windows
    /// nest.
    void DisableThreadWindows();
    /// Hides this window, undoes that and activates the window that was active before.
    void EnableThreadWindows();

private:
    FramePeer& Frame() const;
};

} // namespace qb
