// The maker's browser control (target qb_app_web). Its navigation, state and events are WebView's.
#pragma once

#include "common/protocol/BookUIHandler.h"
#include "common/protocol/BrowserCommands.h"
#include "platform/web/qt/WebView.h"

#include <set>

namespace qb::maker {

enum TNavigateMethod {
    nmNewWindow,
    nmNoHistory,
    nmNoReadFromCache,
    nmNoWriteToCache,
    nmAllowAutosearch,
    nmBrowserBar,
};
using TNavigateMethods = std::set<TNavigateMethod>;

class TMyWebBrowser : public WebView, public BrowserCommands, public BookUIHandler {
public:
    explicit TMyWebBrowser(QWidget* owner = nullptr);

    /// `url` is an address or the full path of a file. A control that has never been shown only remembers it,
    /// and so costs next to nothing.
    void NavigateWithMethod(const std::string& url);
    void SelectAllText();

    TNavigateMethods Method{nmNoHistory, nmNoReadFromCache, nmNoWriteToCache};
    /// Whether the browser may show its own context menu.
    bool EnableContext = true;
    /// Sees a page's request to close the control (QCloseEvent). What it marks as handled goes no further.
    std::function<void(const QEvent& message, bool& handled)> OnMessage;

protected:
    bool event(QEvent* event) override;

private:
    IWebBrowser2& CommandTarget() override { return *this; }
    IDocHostUIHandler* UIHandler() override { return this; }
    HResult ShowContextMenu(int x, int y) override;

    bool HookTakes(const QEvent& message) const;

    bool everShown_ = false;
    std::optional<std::string> firstUrl_;
};

} // namespace qb::maker
