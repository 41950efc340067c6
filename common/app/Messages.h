// The maker's message boxes, and what its long loops need of the message queue.
#pragma once

#include "platform/windows/Dialogs.h"

#include <QEvent>

#include <exception>

namespace qb::maker {

/// Posted to the main window of either mode, so that its argument is opened once the message loop runs.
inline constexpr auto UM_OPENPARAM = static_cast<QEvent::Type>(QEvent::User + 2);

void ShowMessageBox(const std::string& caption, const std::string& text, BoxIcon icon);
/// With the question icon.
BoxAnswer AskBox(const std::string& caption, const std::string& text, BoxButtons buttons);
/// The maker's rule for an error that nobody has handled.
void ShowException(const std::exception& error);

/// Lets the windows work in the middle of a long loop. Any command may run inside this call.
void ProcessMessages();

/// Ends the message loop and every modal loop above it. Long loops see it through Terminated.
void Terminate();
bool Terminated();

/// Shows the hourglass, or another cursor, over all windows while it exists.
class [[nodiscard]] BusyCursor {
public:
    explicit BusyCursor(Qt::CursorShape shape = Qt::WaitCursor);
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    ~BusyCursor();
};

} // namespace qb::maker
