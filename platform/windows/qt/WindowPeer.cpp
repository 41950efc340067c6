#include "platform/windows/qt/WindowPeer.h"

#include "platform/windows/qt/QtApplication.h"
#include "platform/windows/qt/QtDrawing.h"
#include "platform/windows/qt/QtImages.h"
#include "platform/windows/qt/QtWindow.h"

#include <QPainter>
#include <QTimerEvent>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qb {
namespace {

constexpr char WindowLink[] = "qbWindow";

} // namespace

QWidget& WidgetOf(const Window& window)
{
    return window.Peer().Widget();
}

QWidget& ClientWidgetOf(const Window& window)
{
    return window.Peer().Client();
}

QWidget* ParentWidgetFor(const WindowParams& params)
{
    if (!params.Parent)
        throw std::invalid_argument("A control needs a parent window");
    return &ClientWidgetOf(*params.Parent);
}

std::unique_ptr<Window> WrapWidget(QWidget& widget)
{
    return std::make_unique<Window>(std::make_unique<WindowPeer>(widget));
}

Window* WindowAround(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (void* window = widget->property(WindowLink).value<void*>())
            return static_cast<Window*>(window);
    }
    return nullptr;
}

WindowPeer::WindowPeer(const WindowParams& params, QWidget* widget, QWidget* client)
    : Style(params.Style), widget_(widget), client_(client ? client : widget), background_(params.Background)
{
    widget_->setObjectName(ToQString(params.Name));
    widget_->setAccessibleName(ToQString(params.Caption));
    widget_->setGeometry(ToQt(params.Bounds));
    widget_->hide();
    client_->setMouseTracking(true);
}

WindowPeer::WindowPeer(QWidget& foreign) : widget_(&foreign), client_(&foreign), foreign_(true) {}

WindowPeer::~WindowPeer()
{
    if (!foreign_)
        delete widget_;
}

void WindowPeer::Attach(Window& window)
{
    window_ = &window;
    widget_->setProperty(WindowLink, QVariant::fromValue<void*>(&window));
    widget_->installEventFilter(this);
    client_->installEventFilter(this);
}

void WindowPeer::Detach()
{
    window_ = nullptr;
    if (!widget_)
        return;
    widget_->setProperty(WindowLink, {});
    widget_->removeEventFilter(this);
    client_->removeEventFilter(this);
}

std::intptr_t WindowPeer::HandleNatively(const Message& message)
{
    if (pending_ && pending_->Sent.Msg == message.Msg && !pending_->PassedOn) {
        pending_->PassedOn = message;
        if (pending_->ForwardAtOnce && !foreign_)
            Forward(pending_->Receiver, pending_->Event);
        return 0;
    }
    return HandleByDefault(message);
}

std::intptr_t WindowPeer::HandleByDefault(const Message& message)
{
    switch (message.Msg) {
    case MessageId::Close:
        SetVisible(false);
        window_->Send(MessageId::Destroy);
        return 0;
    case MessageId::QueryEndSession:
        return 1;
    case MessageId::EraseBackground:
        if (background_ && painting_)
            QPainter(client_).fillRect(client_->rect(), ToQColor(*background_));
        return 1;
    case MessageId::SetCursor:
        if (std::exchange(ShownCursor, std::nullopt))
            client_->unsetCursor();
        return 0;
    case MessageId::ContextMenu:
        if (Window* parent = window_->Parent())
            parent->Send(message.Msg, message.WParam, message.LParam);
        return 0;
    case MessageId::HitTest:
        return static_cast<std::intptr_t>(HitTest::Client);
    default:
        return 0;
    }
}

void WindowPeer::Forward(QObject& receiver, QEvent& event)
{
    receiver.event(&event);
}

void WindowPeer::SetVisible(bool visible)
{
    // Qt does not allow a widget to come or go in the middle of a paint.
    if (painting_)
        QMetaObject::invokeMethod(
            this, [this, visible] { widget_->setVisible(visible); }, Qt::QueuedConnection);
    else
        widget_->setVisible(visible);
}

void WindowPeer::ReportSize(bool always)
{
    const QSize size = client_->size();
    if (std::exchange(reportedSize_, size) != size || always)
        window_->Send(MessageId::Size, 0, PackWords(size.width(), size.height()));
}

void WindowPeer::TellParent(CommandCode code, int id)
{
    Guarded([&] {
        if (Window* parent = window_ ? window_->Parent() : nullptr)
            parent->Send(MessageId::Command, PackWords(id, static_cast<int>(code)),
                         reinterpret_cast<std::intptr_t>(window_));
    });
}

void WindowPeer::timerEvent(QTimerEvent* event)
{
    const auto timer =
        std::ranges::find(Timers, event->timerId(), [](const auto& t) { return t.second.timerId(); });
    if (timer != Timers.end())
        Guarded([&] {
            DeliverQueued({window_, MessageId::Timer, static_cast<std::uintptr_t>(timer->first)});
        });
}

} // namespace qb
