#include "viewer/framework/WebBrowser.h"

#include "platform/web/WebBrowserControl.h"

namespace qb::viewer {
namespace {

template <typename Parameter>
Parameter Unpack(const Variant& argument)
{
    if constexpr (std::is_same_v<Parameter, bool&>)
        return *std::get<bool*>(argument);
    else if constexpr (std::is_same_v<Parameter, WebFrame>)
        return static_cast<WebFrame>(std::get<std::int32_t>(argument));
    else
        return std::get<std::remove_cvref_t<Parameter>>(argument);
}

template <typename... Parameters>
void Call(const TWebBrowser::Event<Parameters...>& event, TWinControl& sender, Arguments arguments)
{
    if (arguments.size() != sizeof...(Parameters))
        return;
    [&]<std::size_t... Index>(std::index_sequence<Index...>)
    {
        Fire(event, sender, Unpack<Parameters>(arguments[Index])...);
    }
    (std::index_sequence_for<Parameters...>());
}

template <auto Field>
void Raise(TOleControl& control, Arguments arguments)
{
    Call(static_cast<TWebBrowser&>(control).*Field, control, arguments);
}

constexpr TControlData::Event Events[] = {
    {StatusTextChangeId, Raise<&TWebBrowser::OnStatusTextChange>},
    {ProgressChangeId, Raise<&TWebBrowser::OnProgressChange>},
    {CommandStateChangeId, Raise<&TWebBrowser::OnCommandStateChange>},
    {DownloadBeginId, Raise<&TWebBrowser::OnDownloadBegin>},
    {DownloadCompleteId, Raise<&TWebBrowser::OnDownloadComplete>},
    {TitleChangeId, Raise<&TWebBrowser::OnTitleChange>},
    {PropertyChangeId, Raise<&TWebBrowser::OnPropertyChange>},
    {BeforeNavigate2Id, Raise<&TWebBrowser::OnBeforeNavigate2>},
    {NewWindow2Id, Raise<&TWebBrowser::OnNewWindow2>},
    {NavigateComplete2Id, Raise<&TWebBrowser::OnNavigateComplete2>},
    {DocumentCompleteId, Raise<&TWebBrowser::OnDocumentComplete>},
    {QuitId, Raise<&TWebBrowser::OnQuit>},
    {VisibleId, Raise<&TWebBrowser::OnVisible>},
    {ToolBarId, Raise<&TWebBrowser::OnToolBar>},
    {MenuBarId, Raise<&TWebBrowser::OnMenuBar>},
    {StatusBarId, Raise<&TWebBrowser::OnStatusBar>},
    {FullScreenId, Raise<&TWebBrowser::OnFullScreen>},
    {TheaterModeId, Raise<&TWebBrowser::OnTheaterMode>},
};

constexpr TControlData ControlData{WebBrowserClassId, DWebBrowserEvents2, Events};

} // namespace

TWebBrowser::TWebBrowser(TWinControl* parent) : TOleControl(parent, ControlData) {}

std::shared_ptr<IHtmlDocument> TWebBrowser::Document()
{
    return std::dynamic_pointer_cast<IHtmlDocument>(GetIDispatchProp(DocumentId));
}

std::string TWebBrowser::LocationURL()
{
    return GetWideStringProp(LocationUrlId);
}

} // namespace qb::viewer
