// The system's web control in the container: its control data, its event fields and its calls.
#pragma once

#include "platform/web/WebBrowser.h"
#include "viewer/framework/OleControl.h"

namespace qb::viewer {

/// See IWebBrowser2 for what the calls do. Addresses are percent-encoded, with query and fragment.
class TWebBrowser : public TOleControl {
public:
    explicit TWebBrowser(TWinControl* parent);

    void Navigate(const std::string& url, int flags) { ControlInterface().Navigate(url, flags); }
    void GoBack() { ControlInterface().GoBack(); }
    void GoForward() { ControlInterface().GoForward(); }
    void Refresh() { ControlInterface().Refresh(); }
    void Stop() { ControlInterface().Stop(); }
    CommandStatus QueryStatusWB(OleCommand command) { return ControlInterface().QueryStatusWB(command); }
    void ExecWB(OleCommand command, std::optional<int> input = {})
    {
        ControlInterface().ExecWB(command, input);
    }

    bool Busy() { return ControlInterface().Busy(); }
    /// Null until a page is shown.
    std::shared_ptr<IHtmlDocument> Document();
    std::string LocationURL();

    template <typename... Parameters>
    using Event = std::function<void(TWinControl& sender, Parameters...)>;

    Event<const std::string&> OnStatusTextChange, OnTitleChange;
    /// The flag cancels.
    Event<WebFrame, const std::string&, bool&> OnBeforeNavigate2;
    Event<bool&> OnNewWindow2;
    Event<WebFrame, const std::string&> OnNavigateComplete2, OnDocumentComplete;

    // The event interface has these too, but the engine gives no cause for them.
    Event<std::int32_t, std::int32_t> OnProgressChange;
    Event<std::int32_t, bool> OnCommandStateChange;
    Event<const std::string&> OnPropertyChange;
    Event<> OnDownloadBegin, OnDownloadComplete, OnQuit;
    Event<bool> OnVisible, OnToolBar, OnMenuBar, OnStatusBar, OnFullScreen, OnTheaterMode;

protected:
    IWebBrowser2& ControlInterface() { return GetOleObject().As<IWebBrowser2>(); }
};

} // namespace qb::viewer
