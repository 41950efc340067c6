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
    if (event->type() == QEvent::Show && !std::exchange(everShown_, true) && firstUrl_)
        NavigateWithMethod(*firstUrl_);
    if (event->type() == QEvent::Close && HookTakes(*event)) {
        event->ignore();
        return true;
    }
    return WebView::event(event);
}

bool TMyWebBrowser::HookTakes(const QEvent& message) const
{
    bool handled = false;
    if (OnMessage)
        Guarded([&] { OnMessage(message, handled); });
    return handled;
}

} // namespace qb::maker
