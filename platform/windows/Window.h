// A native window. Calls go down as typed operations; events come up as messages to its procedure.
#pragma once

#include "platform/windows/Font.h"
#include "platform/windows/Messages.h"

#include <memory>
#include <optional>
#include <string>

namespace qb {

class WindowPeer;

using WindowProc = std::intptr_t (*)(Window& window, MessageId msg, std::uintptr_t wParam,
                                     std::intptr_t lParam);

/// The procedure every window starts with: the control's own handling of a message.
std::intptr_t NativeWndProc(Window& window, MessageId msg, std::uintptr_t wParam, std::intptr_t lParam);
/// What any window does with a message: Close destroys it, ContextMenu goes on to its parent, and so on.
std::intptr_t DefaultWndProc(Window& window, MessageId msg, std::uintptr_t wParam, std::intptr_t lParam);

enum class WindowStyle {
    Caption,
    SystemMenu, // with the close box
    SizingFrame,
    MinimizeBox,
    MaximizeBox,
    TopMost,
    ClientEdge, // a sunken edge around a control
    Notify,     // a static control takes mouse input
};
using WindowStyles = Flags<WindowStyle>;

struct WindowParams {
    std::string Name; // by which tests and assistive tools find the window
    std::string Caption;
    WindowStyles Style;
    Rect Bounds;
    Window* Parent = nullptr;
    std::optional<TColor> Background;
};

enum class SystemCursor {
    Arrow,
    Cross,
    IBeam,
    SizeAll,
    SizeNESW,
    SizeNS,
    SizeNWSE,
    SizeWE,
    UpArrow,
    Wait,
    No,
    AppStarting,
    Help,
};

struct Cursor {
    SystemCursor Shape = SystemCursor::Arrow;
    int Resource = 0; // the program's own cursor of this number is shown instead, when there is one

    bool operator==(const Cursor&) const = default;
};

/// A window is created hidden, and goes before its parent does.
class Window {
public:
    explicit Window(std::unique_ptr<WindowPeer> peer);
    virtual ~Window();

    /// Returns the procedure that is replaced; calling it passes a message on.
    WindowProc SetProcedure(WindowProc procedure);
    /// Calls the procedure now.
    std::intptr_t Send(MessageId msg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
    /// Puts a message into the queue; it is dropped if the window goes first.
    void Post(MessageId msg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

    /// A null value removes the property.
    void SetProperty(std::string_view name, void* value);
    void* Property(std::string_view name) const;

    /// None for a top-level window.
    Window* Parent() const;
    /// Whether `other` is this window or lies inside it.
    bool Contains(const Window* other) const;

    virtual void Show();
    void Hide();
    /// Whether it is shown, and its ancestors too.
    bool IsVisible() const;
    bool IsMinimized() const;
    /// Puts it on top of its siblings.
    void Raise();
    /// Also activates the top-level window around it, if that is shown.
    void SetFocus();
    /// Has it painted again before the program next waits for input.
    void Invalidate();

    /// In the parent's client area, or on the screen.
    virtual void SetBounds(const Rect& bounds);
    Rect ClientRect() const;
    Point ClientToScreen(Point point) const;
    Point ScreenToClient(Point point) const;

    virtual void SetText(std::string_view text);
    virtual void SetStyle(WindowStyles style);
    void SetFont(const Font& font);
    void SetCursor(const Cursor& cursor);
    /// While it is on, every mouse message comes to this window.
    void CaptureMouse(bool on);

    /// Starts the timer anew. False when the system has none left.
    [[nodiscard]] bool SetTimer(int id, std::uint32_t milliseconds);
    void KillTimer(int id);

    /// For the layer's own code.
    WindowPeer& Peer() const { return *peer_; }

private:
    std::unique_ptr<WindowPeer> peer_;
};

} // namespace qb
