#include "common/app/MyWebBrowser.h"

#include "platform/windows/qt/QtApplication.h"

#include <utility>

namespace qb::maker {

TMyWebBrowser::TMyWebBrowser(QWidget* owner) : WebView(owner) {}

void TMyWebBrowser::NavigateWithMethod(const std::string& url)
{
    if (!everShown_) {
        firstUrl_ = url;
        return;
    }
    int flags = 0;
    for (const TNavigateMethod member : Method)
        flags |= 1 << member;
    Navigate(url, flags);
}

void TMyWebBrowser::SelectAllText()
{
    ExecWhenAvailable(OleCommand::SelectAll);
}

HResult TMyWebBrowser::ShowContextMenu(int /*x*/, int /*y*/)
{
    return EnableContext ? HResult::False : HResult::Ok;
}

bool TMyWebBrowser::event(QEvent* event)
{
    if (event->type() == QEvent::Show && !std::exchange(everShown_, true)) {
        // The engine makes and replaces the widgets that get the keys as it pleases.
        qApp->installEventFilter(this);
        if (firstUrl_)
            NavigateWithMethod(*firstUrl_);
    }
    if (event->type() == QEvent::Close && HookTakes(*event)) {
        event->ignore();
        return true;
    }
    return WebView::event(event);
}

bool TMyWebBrowser::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    // A key travels on from the focused widget to its parents, and the hook is to see it once.
    const QWidget* const focused = window()->focusWidget();
    return receiver == focused && isAncestorOf(focused) && HookTakes(*event);
}

bool TMyWebBrowser::HookTakes(const QEvent& message) const
{
    bool handled = false;
    if (OnMessage)
        Guarded([&] { OnMessage(message, handled); });
    return handled;
}

} // namespace qb::maker
