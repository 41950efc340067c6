#include "platform/windows/SessionEnd.h"

#include "platform/windows/qt/QtApplication.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace qb {
namespace {

constexpr std::array EndingSignals = {SIGTERM, SIGHUP, SIGINT};

// What the signal handler may touch.
int wakeUp = -1;
volatile std::sig_atomic_t ending = 0;

void OnEndingSignal(int number)
{
    if (ending) {
        struct sigaction fallback = {};
        fallback.sa_handler = SIG_DFL;
        sigaction(number, &fallback, nullptr);
        raise(number); // delivered as the handler returns
        return;
    }
    ending = 1;
    const int saved = errno;
    const char byte = 0;
    [[maybe_unused]] const auto written = write(wakeUp, &byte, 1);
    errno = saved;
}

/// What the user would do to end the window: a dialog is cancelled, a menu dismissed, any other window
/// closed. A tool tip goes by itself.
void Settle(QWidget& window)
{
    if (!window.isVisible())
        return;
    switch (window.windowType()) {
    case Qt::Desktop:
    case Qt::ToolTip:
        return;
    case Qt::Popup:
        window.hide();
        return;
    default:
        if (auto* dialog = qobject_cast<QDialog*>(&window))
            dialog->reject();
        else
            window.close();
    }
}

} // namespace

class SessionEnd::Watch : public QObject {
public:
    Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch() override;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void Begin();

    std::array<int, 2> pipe_ = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::vector<std::pair<int, struct sigaction>> replaced_;
    bool begun_ = false;
};

SessionEnd::Watch::Watch()
{
    if (pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot watch for the end of the session");
    wakeUp = pipe_[1];
    ending = 0;
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char drained[16];
        while (read(pipe_[0], drained, sizeof drained) > 0) {
        }
        Guarded([this] { Begin(); });
    });

    struct sigaction handler = {};
    handler.sa_handler = OnEndingSignal;
    handler.sa_flags = SA_RESTART;
    sigemptyset(&handler.sa_mask);
    for (const int number : EndingSignals) {
        struct sigaction before = {};
        sigaction(number, nullptr, &before);
        // Started under nohup, or in the background of a shell, the program is to keep ignoring it.
        if (before.sa_handler == SIG_IGN)
            continue;
        sigaction(number, &handler, nullptr);
        replaced_.emplace_back(number, before);
    }
    qApp->installEventFilter(this);
}

SessionEnd::Watch::~Watch()
{
    for (const auto& [number, before] : replaced_)
        sigaction(number, &before, nullptr);
    notifier_.reset();
    wakeUp = -1;
    close(pipe_[0]);
    close(pipe_[1]);
}

bool SessionEnd::Watch::eventFilter(QObject* receiver, QEvent* event)
{
    // The session manager's word to leave arrives as this.
    if (receiver == qApp && event->type() == QEvent::Quit) {
        Guarded([this] { Begin(); });
        return true;
    }
    auto* const widget = begun_ && event->type() == QEvent::Show ? qobject_cast<QWidget*>(receiver) : nullptr;
    if (widget && widget->isWindow()) {
        // A dialog's own loop has yet to start, and must be there to be ended.
        QMetaObject::invokeMethod(
            widget, [window = QPointer(widget)] { Guarded([&] { Settle(*window); }); }, Qt::QueuedConnection);
    }
    return false;
}

void SessionEnd::Watch::Begin()
{
    if (std::exchange(begun_, true))
        return;
    ending = 1;
    // Dialogs and menus first, so that the windows below them close as they would without them.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows.emplace_back(window);
    for (const bool first : {true, false})
        for (const QPointer<QWidget>& window : windows)
            if (window && (qobject_cast<QDialog*>(window) || window->windowType() == Qt::Popup) == first)
                Settle(*window);
}

SessionEnd::SessionEnd() : watch_(std::make_unique<Watch>()) {}

SessionEnd::~SessionEnd() = default;

} // namespace qb
