// The Qt side of a Window: it holds the widget, turns its events into messages and passes messages on.
#pragma once

#include "platform/windows/Window.h"

#include <QBasicTimer>
#include <QCursor>
#include <QPointer>
#include <QWidget>

#include <map>

class QKeyEvent;
class QMouseEvent;

namespace qb {

class WindowPeer : public QObject {
public:
    /// Owns `widget`. `client` is the part of it that is painted, takes the mouse and holds the children.
    WindowPeer(const WindowParams& params, QWidget* widget, QWidget* client = nullptr);
    /// Only listens to a widget that belongs to other code.
    explicit WindowPeer(QWidget& foreign);
    ~WindowPeer() override;

    void Attach(Window& window);
    void Detach();

    Window& Owner() const { return *window_; }
    QWidget& Widget() const { return *widget_; }
    QWidget& Client() const { return *client_; }

    virtual std::intptr_t HandleNatively(const Message& message);
    virtual std::intptr_t HandleByDefault(const Message& message);

    void SetVisible(bool visible);
    /// Sends a size message, as a rule only if the client area has changed since the last one.
    void ReportSize(bool always = false);
    /// Sends the parent a command message from this control. Safe to call from Qt's signals.
    void TellParent(CommandCode code, int id = 0);

    WindowProc Procedure = NativeWndProc;
    WindowStyles Style;
    std::optional<Cursor> ShownCursor;
    std::map<std::string, void*, std::less<>> Properties;
    std::map<int, QBasicTimer> Timers;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    /// Lets the widget act on an event as it would have without the peer.
    virtual void Forward(QObject& receiver, QEvent& event);

private:
    /// An event whose message is with the procedure.
    struct Pending {
        QObject& Receiver;
        QEvent& Event;
        Message Sent;
        bool ForwardAtOnce = true;
        std::optional<Message> PassedOn;
    };

    // Each returns whether Qt is done with the event.
    bool Translate(QObject& receiver, QEvent& event);
    bool TranslateMouse(QObject& receiver, QMouseEvent& event);
    bool TranslateKey(QObject& receiver, QKeyEvent& event);
    bool TranslatePaint(QObject& receiver, QEvent& event);
    bool Offer(Pending& pending);

    Window* window_ = nullptr;
    QPointer<QWidget> widget_;
    QPointer<QWidget> client_;
    bool foreign_ = false;
    std::optional<TColor> background_;
    QSize reportedSize_;
    Pending* pending_ = nullptr;
    bool painting_ = false;
};

/// Shows a message to the queue's filter and, unless that consumes it, sends it to its window.
void DeliverQueued(const Message& message);

/// The widget in which a control with these parameters lies. Throws when they name no parent.
QWidget* ParentWidgetFor(const WindowParams& params);

QCursor ToQCursor(const Cursor& cursor);

} // namespace qb
