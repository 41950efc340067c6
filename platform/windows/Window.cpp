#include "platform/windows/Window.h"

#include "platform/windows/qt/QtApplication.h"
#include "platform/windows/qt/QtDrawing.h"
#include "platform/windows/qt/QtImages.h"
#include "platform/windows/qt/QtWindow.h"
#include "platform/windows/qt/WindowPeer.h"

#include <algorithm>
#include <utility>

namespace qb {

std::intptr_t NativeWndProc(Window& window, MessageId msg, std::uintptr_t wParam, std::intptr_t lParam)
{
    return window.Peer().HandleNatively({&window, msg, wParam, lParam});
}

std::intptr_t DefaultWndProc(Window& window, MessageId msg, std::uintptr_t wParam, std::intptr_t lParam)
{
    return window.Peer().HandleByDefault({&window, msg, wParam, lParam});
}

Window::Window(std::unique_ptr<WindowPeer> peer) : peer_(std::move(peer))
{
    peer_->Attach(*this);
}

Window::~Window()
{
    peer_->Detach();
}

WindowProc Window::SetProcedure(WindowProc procedure)
{
    return std::exchange(peer_->Procedure, procedure);
}

std::intptr_t Window::Send(MessageId msg, std::uintptr_t wParam, std::intptr_t lParam)
{
    return peer_->Procedure(*this, msg, wParam, lParam);
}

void Window::Post(MessageId msg, std::uintptr_t wParam, std::intptr_t lParam)
{
    const Message message{this, msg, wParam, lParam};
    QMetaObject::invokeMethod(
        peer_.get(), [message] { Guarded([&] { DeliverQueued(message); }); }, Qt::QueuedConnection);
}

void Window::SetProperty(std::string_view name, void* value)
{
    peer_->Properties.insert_or_assign(std::string(name), value);
}

void* Window::Property(std::string_view name) const
{
    const auto found = peer_->Properties.find(name);
    return found == peer_->Properties.end() ? nullptr : found->second;
}

Window* Window::Parent() const
{
    const QWidget& widget = peer_->Widget();
    return widget.isWindow() ? nullptr : WindowAround(widget.parentWidget());
}

bool Window::Contains(const Window* other) const
{
    while (other && other != this)
        other = other->Parent();
    return other != nullptr;
}

void Window::Show()
{
    peer_->SetVisible(true);
}

void Window::Hide()
{
    peer_->SetVisible(false);
}

bool Window::IsVisible() const
{
    return peer_->Widget().isVisible();
}

bool Window::IsMinimized() const
{
    return peer_->Widget().isMinimized();
}

void Window::Raise()
{
    peer_->Widget().raise();
}

void Window::SetFocus()
{
    peer_->Widget().setFocus();
    if (IsVisible())
        peer_->Widget().activateWindow();
}

void Window::Invalidate()
{
    peer_->Client().update();
}

void Window::SetBounds(const Rect& bounds)
{
    peer_->Widget().setGeometry(ToQt(bounds));
    // Qt would hold the news back until the widget is shown.
    peer_->ReportSize();
}

Rect Window::ClientRect() const
{
    return Rect::At({}, FromQt(peer_->Client().size()));
}

Point Window::ClientToScreen(Point point) const
{
    return FromQt(peer_->Client().mapToGlobal(ToQt(point)));
}

Point Window::ScreenToClient(Point point) const
{
    return FromQt(peer_->Client().mapFromGlobal(ToQt(point)));
}

void Window::SetText(std::string_view text)
{
    peer_->Widget().setAccessibleName(ToQString(text));
    Invalidate();
}

void Window::SetStyle(WindowStyles style)
{
    peer_->Style = style;
}

void Window::SetFont(const Font& font)
{
    peer_->Client().setFont(ToQFont(font));
}

void Window::SetCursor(const Cursor& cursor)
{
    if (std::exchange(peer_->ShownCursor, cursor) != cursor)
        peer_->Client().setCursor(ToQCursor(cursor));
}

void Window::CaptureMouse(bool on)
{
    if (on)
        peer_->Client().grabMouse();
    else
        peer_->Client().releaseMouse();
}

bool Window::SetTimer(int id, std::uint32_t milliseconds)
{
    QBasicTimer& timer = peer_->Timers[id];
    timer.start(static_cast<int>(std::min<std::uint32_t>(milliseconds, INT_MAX)), Qt::PreciseTimer,
                peer_.get());
    return timer.isActive();
}

void Window::KillTimer(int id)
{
    peer_->Timers.erase(id);
}

} // namespace qb
