// The viewer's browser control (target qb_framework_web): the web control with the viewer's commands, its way
// of navigating and its choice of context menu.
#pragma once

#include "common/protocol/BookUIHandler.h"
#include "common/protocol/BrowserCommands.h"
#include "viewer/framework/WebBrowser.h"

namespace qb::viewer {

class TPopupMenu;

class TMyWebBrowser : public TWebBrowser, public BrowserCommands, public BookUIHandler {
public:
    using TWebBrowser::TWebBrowser;

    /// The page replaces the current one in the travel list.
    void Navigate(const std::string& url);
    /// `flags` are NavigateFlag bits; any others are left out.
    void NavigateWithMethod(const std::string& url, int flags);
    void NavigateBlank();
    void SelectAllText();
    /// From 0, the smallest text, to 4.
    void SetZoom(int level);

    HResult ShowContextMenu(int x, int y) override;

    /// Whether the browser shows its own context menu. Otherwise it is PopupMenu, or none.
    bool EnableContext = false;
    TPopupMenu* PopupMenu = nullptr;

private:
    IWebBrowser2& CommandTarget() override { return ControlInterface(); }
};

using TBrowserCommand = std::function<void(TMyWebBrowser& browser)>;

/// Runs a command, such as `&TMyWebBrowser::Print`, and drops its error. Meanwhile `view`, when one is given,
/// has the wait cursor.
void WithHourglass(TWinControl* view, const TBrowserCommand& command, TMyWebBrowser& browser);

} // namespace qb::viewer
