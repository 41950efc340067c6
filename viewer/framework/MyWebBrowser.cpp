#include "viewer/framework/MyWebBrowser.h"

#include "viewer/framework/ZovCtrls/Menu.h"

namespace qb::viewer {

void TMyWebBrowser::Navigate(const std::string& url)
{
    NavigateWithMethod(url, NavNoHistory | NavNoReadFromCache | NavNoWriteToCache);
}

void TMyWebBrowser::NavigateWithMethod(const std::string& url, int flags)
{
    constexpr int KnownFlags = NavBrowserBar * 2 - 1;
    TWebBrowser::Navigate(url, flags & KnownFlags);
}

void TMyWebBrowser::NavigateBlank()
{
    Navigate("about:blank");
}

void TMyWebBrowser::SelectAllText()
{
    ExecWB(OleCommand::SelectAll);
}

void TMyWebBrowser::SetZoom(int level)
{
    ExecWB(OleCommand::Zoom, level);
}

HResult TMyWebBrowser::ShowContextMenu(int x, int y)
{
    if (EnableContext)
        return HResult::False;
    if (PopupMenu)
        PopupMenu->Popup(x, y);
    return HResult::Ok;
}

void WithHourglass(TWinControl* view, const TBrowserCommand& command, TMyWebBrowser& browser)
{
    const TCursor saved = view ? view->Cursor() : TCursor::Default;
    if (view)
        view->SetCursor(TCursor::Wait);
    try {
        command(browser);
    } catch (const std::exception&) {
        // A command that the browser cannot carry out just has no effect.
    }
    if (view)
        view->SetCursor(saved);
}

} // namespace qb::viewer
