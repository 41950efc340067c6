// Windows that stay on top, and the modal dialogs that they would hide.
#pragma once

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace qb {

/// Given every event of a window, lets it stay on top only while no modal dialog blocks it.
inline void YieldToModalDialogs(const QWidget& window, const QEvent& event)
{
    const bool blocked = event.type() == QEvent::WindowBlocked;
    if ((blocked || event.type() == QEvent::WindowUnblocked) && window.windowHandle() &&
        window.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        window.windowHandle()->setFlag(Qt::WindowStaysOnTopHint, !blocked);
}

} // namespace qb
