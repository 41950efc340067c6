// How a widget's events become messages.
#include "platform/system/ScopeExit.h"
#include "platform/windows/qt/QtApplication.h"
#include "platform/windows/qt/QtKeys.h"
#include "platform/windows/qt/WindowPeer.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

#include <utility>

namespace qb {
namespace {

std::intptr_t PackPoint(QPoint point)
{
    return PackWords(point.x(), point.y());
}

std::optional<MessageId> MessageOf(const QMouseEvent& event)
{
    if (event.type() == QEvent::MouseMove)
        return MessageId::MouseMove;
    const bool left = event.button() == Qt::LeftButton;
    if (!left && event.button() != Qt::RightButton)
        return std::nullopt;
    if (event.type() == QEvent::MouseButtonPress)
        return left ? MessageId::LButtonDown : MessageId::RButtonDown;
    if (event.type() == QEvent::MouseButtonRelease)
        return left ? MessageId::LButtonUp : MessageId::RButtonUp;
    return left ? MessageId::LButtonDblClk : MessageId::RButtonDblClk;
}

MouseKeys KeysOf(const QMouseEvent& event)
{
    MouseKeys keys;
    keys.Set(MouseKey::Left, event.buttons().testFlag(Qt::LeftButton));
    keys.Set(MouseKey::Right, event.buttons().testFlag(Qt::RightButton));
    keys.Set(MouseKey::Middle, event.buttons().testFlag(Qt::MiddleButton));
    keys.Set(MouseKey::Shift, event.modifiers().testFlag(Qt::ShiftModifier));
    keys.Set(MouseKey::Control, event.modifiers().testFlag(Qt::ControlModifier));
    return keys;
}

} // namespace

bool WindowPeer::eventFilter(QObject* receiver, QEvent* event)
{
    if (foreign_ && Procedure == NativeWndProc)
        return false;
    bool done = true;
    Guarded([&] { done = Translate(*receiver, *event); });
    return done;
}

bool WindowPeer::Translate(QObject& receiver, QEvent& event)
{
    const bool inClient = &receiver == client_;
    const bool onWindow = &receiver == widget_ && widget_->isWindow();

    switch (event.type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return inClient && TranslateMouse(receiver, static_cast<QMouseEvent&>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return &receiver == widget_ && TranslateKey(receiver, static_cast<QKeyEvent&>(event));
    case QEvent::Paint:
        return inClient && TranslatePaint(receiver, event);
    case QEvent::ContextMenu: {
        const auto& request = static_cast<QContextMenuEvent&>(event);
        const bool byKey = request.reason() == QContextMenuEvent::Keyboard;
        const auto point =
            byKey ? PackWords(KeyboardPoint.X, KeyboardPoint.Y) : PackPoint(request.globalPos());
        Pending pending{receiver, event, {window_, MessageId::ContextMenu, 0, point}};
        return Offer(pending);
    }
    case QEvent::Resize:
        if (inClient)
            ReportSize();
        return false;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (onWindow)
            window_->Send(MessageId::Activate, event.type() == QEvent::WindowActivate);
        return false;
    case QEvent::Close:
        if (!onWindow || foreign_)
            return false;
        // What closing means is for the procedure to say.
        event.ignore();
        window_->Post(MessageId::Close);
        return true;
    default:
        return false;
    }
}

bool WindowPeer::Offer(Pending& pending)
{
    const QPointer alive(this);
    Pending* const outer = std::exchange(pending_, &pending);
    const ScopeExit restore([&] {
        if (alive)
            pending_ = outer;
    });

    const Message& message = pending.Sent;
    if (message.Msg == MessageId::Paint || message.Msg == MessageId::ContextMenu)
        window_->Send(message.Msg, message.WParam, message.LParam);
    else
        DeliverQueued(message);

    if (alive && foreign_ && pending.PassedOn)
        return false;
    // A message is for one window: the event does not travel on to the parent.
    pending.Event.accept();
    return true;
}

bool WindowPeer::TranslateMouse(QObject& receiver, QMouseEvent& event)
{
    const auto msg = MessageOf(event);
    if (!msg)
        return false;

    const auto hit = window_->Send(MessageId::HitTest, 0, PackPoint(event.globalPosition().toPoint()));
    if (hit == static_cast<std::intptr_t>(HitTest::Transparent)) {
        event.ignore();
        return true;
    }
    window_->Send(MessageId::SetCursor, 0, hit);

    Pending pending{
        receiver, event, {window_, *msg, KeysOf(event).Bits(), PackPoint(event.position().toPoint())}};
    return Offer(pending);
}

bool WindowPeer::TranslateKey(QObject& receiver, QKeyEvent& event)
{
    const bool down = event.type() == QEvent::KeyPress;
    const bool alt = event.modifiers().testFlag(Qt::AltModifier);
    const MessageId msg = down ? (alt ? MessageId::SysKeyDown : MessageId::KeyDown)
                               : (alt ? MessageId::SysKeyUp : MessageId::KeyUp);
    const std::intptr_t keyData = alt ? KeyDataAlt : 0;

    // One event is both the key and its character, so the widget gets it only if both are passed on.
    const QPointer alive(this);
    Pending key{receiver, event, {window_, msg, KeyCodeOf(event), keyData}, false};
    const bool done = Offer(key);
    if (!alive || foreign_ || !key.PassedOn)
        return done;

    if (key.PassedOn->WParam != key.Sent.WParam) {
        QKeyEvent changed = WithKeyCode(event, LowWord(key.PassedOn->WParam));
        Forward(receiver, changed);
    } else if (const auto character = CharacterOf(event); character && msg == MessageId::KeyDown) {
        Pending typed{receiver, event, {window_, MessageId::Char, *character, keyData}};
        Offer(typed);
    } else {
        Forward(receiver, event);
    }
    event.accept();
    return true;
}

bool WindowPeer::TranslatePaint(QObject& receiver, QEvent& event)
{
    const QScopedValueRollback painting(painting_, true);
    window_->Send(MessageId::EraseBackground);
    Pending pending{receiver, event, {window_, MessageId::Paint}};
    return Offer(pending);
}

} // namespace qb
