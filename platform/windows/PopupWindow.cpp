#include "platform/windows/PopupWindow.h"

#include "platform/windows/qt/WindowPeer.h"

namespace qb {
namespace {

std::unique_ptr<WindowPeer> NewPopupPeer(const WindowParams& params)
{
    auto* widget = new QWidget(params.Parent ? ParentWidgetFor(params) : nullptr, Qt::ToolTip);
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    // The border is what the client area leaves uncovered.
    widget->setPalette(QPalette(Qt::darkGray));
    return std::make_unique<WindowPeer>(params, widget, new QWidget(widget));
}

} // namespace

PopupWindow::PopupWindow(const WindowParams& params) : Window(NewPopupPeer(params))
{
    PopupWindow::SetBounds(params.Bounds);
}

void PopupWindow::Show()
{
    const Point corner = ClientToScreen({});
    const auto hit = Send(MessageId::HitTest, 0, PackWords(corner.X, corner.Y));
    Peer().Widget().setWindowFlag(Qt::WindowTransparentForInput,
                                  hit == static_cast<std::intptr_t>(HitTest::Transparent));
    Window::Show();
    Raise();
}

void PopupWindow::SetBounds(const Rect& bounds)
{
    Peer().Client().setGeometry(1, 1, bounds.Width() - 2, bounds.Height() - 2);
    Window::SetBounds(bounds);
}

MessageWindow::MessageWindow(const WindowParams& params)
    : Window(std::make_unique<WindowPeer>(params, new QWidget))
{}

} // namespace qb
