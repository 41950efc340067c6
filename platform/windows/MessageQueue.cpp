#include "platform/windows/MessageQueue.h"

#include "platform/windows/qt/QtApplication.h"
#include "platform/windows/qt/QtDrawing.h"
#include "platform/windows/qt/WindowPeer.h"

#include <QAbstractEventDispatcher>
#include <QDialog>
#include <QMenu>
#include <QScopedValueRollback>

#include <utility>

namespace qb {
namespace {

MessageQueue* TheQueue = nullptr;

using ErrorRule = std::function<void(const std::exception&)>;

/// Returns the rule that is replaced.
ErrorRule SetErrorRule(ErrorRule rule)
{
    auto& application = dynamic_cast<QtApplication&>(*QCoreApplication::instance());
    return std::exchange(application.OnError, std::move(rule));
}

/// These run loops of their own, which know nothing of the quit message.
void CancelMenusAndDialogs()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(widget))
            dialog->reject();
        else if (qobject_cast<QMenu*>(widget))
            widget->hide();
    }
}

} // namespace

WindowSystem::WindowSystem() : application_(std::make_unique<QtApplication>())
{
    QApplication::setFont(ToQFont({}));
}

WindowSystem::~WindowSystem() = default;

void DeliverQueued(const Message& message)
{
    Message seen = message;
    if (TheQueue && TheQueue->Filter && TheQueue->Filter(seen))
        return;
    if (seen.Target)
        seen.Target->Send(seen.Msg, seen.WParam, seen.LParam);
}

MessageQueue::MessageQueue() : receiver_(std::make_unique<QObject>())
{
    TheQueue = this;
    QApplication::setQuitOnLastWindowClosed(false);
    outerRule_ = SetErrorRule([this](const std::exception&) {
        if (error_ && !*error_)
            *error_ = std::current_exception();
    });
}

MessageQueue::~MessageQueue()
{
    SetErrorRule(std::move(outerRule_));
    TheQueue = nullptr;
}

bool MessageQueue::Deliver()
{
    return Pump(false);
}

void MessageQueue::Wait()
{
    Pump(true);
}

bool MessageQueue::Pump(bool wait)
{
    std::exception_ptr error;
    const QScopedValueRollback innermost(error_, &error);
    const bool found = QAbstractEventDispatcher::instance()->processEvents(
        wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
    if (error)
        std::rethrow_exception(error);
    return found;
}

void MessageQueue::PostQuit()
{
    const auto quit = [] {
        Guarded([] { DeliverQueued({.Msg = MessageId::Quit}); });
        CancelMenusAndDialogs();
    };
    QMetaObject::invokeMethod(receiver_.get(), quit, Qt::QueuedConnection);
}

} // namespace qb
