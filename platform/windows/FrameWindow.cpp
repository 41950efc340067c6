#include "platform/windows/FrameWindow.h"

#include "platform/windows/Screen.h"
#include "platform/windows/qt/FramePeer.h"
#include "platform/windows/qt/QtDrawing.h"
#include "platform/windows/qt/QtImages.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace qb {
namespace {

Qt::WindowFlags FlagsFor(WindowStyles style)
{
    constexpr std::pair<WindowStyle, Qt::WindowType> Hints[] = {
        {WindowStyle::Caption, Qt::WindowTitleHint},
        {WindowStyle::SystemMenu, Qt::WindowSystemMenuHint},
        {WindowStyle::SystemMenu, Qt::WindowCloseButtonHint},
        {WindowStyle::MinimizeBox, Qt::WindowMinimizeButtonHint},
        {WindowStyle::MaximizeBox, Qt::WindowMaximizeButtonHint},
        {WindowStyle::TopMost, Qt::WindowStaysOnTopHint},
    };
    Qt::WindowFlags flags = style.Has(WindowStyle::MinimizeBox) ? Qt::Window : Qt::Dialog;
    flags |= style.Has(WindowStyle::Caption) ? Qt::CustomizeWindowHint : Qt::FramelessWindowHint;
    for (const auto& [bit, hint] : Hints) {
        if (style.Has(bit))
            flags |= hint;
    }
    return flags;
}

void Resize(QWidget& widget, QSize size, WindowStyles style)
{
    if (style.Has(WindowStyle::SizingFrame)) {
        widget.setMinimumSize(0, 0);
        widget.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        widget.resize(size);
    } else {
        widget.setFixedSize(size);
    }
}

} // namespace

FrameWindow::FrameWindow(const WindowParams& params) : Window(std::make_unique<FramePeer>(params))
{
    FrameWindow::SetStyle(params.Style);
    FrameWindow::SetBounds(params.Bounds);
    FrameWindow::SetText(params.Caption);
}

FramePeer& FrameWindow::Frame() const
{
    return static_cast<FramePeer&>(Peer());
}

void FrameWindow::Show()
{
    QWidget& widget = Frame().Widget();
    if (widget.isVisible()) {
        widget.raise();
        widget.activateWindow();
        return;
    }

    // Shown again before Qt has heard that it lost the focus, the old native window would never be activated.
    if (QWindow* old = widget.windowHandle(); old && old == QGuiApplication::focusWindow())
        old->destroy();

    // A dialog stays in front of its owner or, without one, of the window from which it was opened.
    QWidget* owner = Frame().OwnerWidget ? Frame().OwnerWidget.data() : QApplication::activeWindow();
    if (widget.windowType() == Qt::Dialog && owner && owner->isVisible() && owner != &widget) {
        widget.winId();
        widget.windowHandle()->setTransientParent(owner->windowHandle());
    }
    // The children are in place before the first frame is seen.
    Frame().ReportSize(true);
    Window::Show();
}

void FrameWindow::SetBounds(const Rect& bounds)
{
    QWidget& widget = Frame().Widget();
    const QRect screen = widget.screen()->availableGeometry();
    const QSize caption(0, Frame().Style.Has(WindowStyle::Caption) ? CaptionHeight() : 0);
    const QSize outer = ToQt(bounds).size().boundedTo(screen.size());

    Resize(widget, (outer - caption).expandedTo({1, 1}), Frame().Style);
    const QRect desktop = widget.screen()->availableVirtualGeometry();
    widget.move(std::max(bounds.Left, desktop.left()), std::max(bounds.Top, desktop.top()));
    Frame().Arrange();
}

void FrameWindow::SetText(std::string_view text)
{
    // Qt reads "[*]" in a title as a placeholder, unless it is doubled.
    Frame().Title.Set(ToQString(text).replace("[*]", "[*][*]"));
    // The window manager draws the caption, so unlike a control's text it leaves the client area as it is.
    Frame().Widget().setAccessibleName(ToQString(text));
}

void FrameWindow::SetStyle(WindowStyles style)
{
    Window::SetStyle(style);
    QWidget& widget = Frame().Widget();
    const bool shown = widget.isVisible();
    widget.setWindowFlags(FlagsFor(style));
    Resize(widget, widget.size(), style);
    if (shown)
        FrameWindow::Show();
}

void FrameWindow::SetOwner(const Window* owner)
{
    Frame().OwnerWidget = owner ? owner->Peer().Widget().window() : nullptr;
}

void FrameWindow::SetIconResource(int number)
{
    Frame().Widget().setWindowIcon(ResourceIcon(number));
}

void FrameWindow::SetMenu(const NativeMenu* menu)
{
    Frame().SetMenu(menu);
}

NativeMenu& FrameWindow::SystemMenu()
{
    return Frame().SystemMenu();
}

void FrameWindow::DisableThreadWindows()
{
    Frame().ActiveBefore = QApplication::activeWindow();
    // Qt looks at a window's modality only as it appears.
    Hide();
    Frame().Widget().setWindowModality(Qt::ApplicationModal);
}

void FrameWindow::EnableThreadWindows()
{
    Hide();
    Frame().Widget().setWindowModality(Qt::NonModal);
    if (QWidget* before = Frame().ActiveBefore; before && before->isVisible())
        before->activateWindow();
}

} // namespace qb
