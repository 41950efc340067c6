#include "platform/web/WebBrowserControl.h"

#include "platform/web/Embedding.h"
#include "platform/web/qt/WebView.h"
#include "platform/windows/qt/QtWindow.h"

namespace qb {
namespace {

class WebBrowserControl final : public WebView,
                                public IOleObject,
                                public IPersistStreamInit,
                                public IOleControl,
                                public IOleInPlaceObject,
                                public IConnectionPoints,
                                public IDispatch {
public:
    MiscStatus GetMiscStatus() const override { return {.SetClientSiteFirst = true}; }
    IOleClientSite* GetClientSite() const override { return site_; }
    Window* GetWindow() const override { return window_.get(); }

    HResult SetClientSite(IOleClientSite* site) override
    {
        site_ = site;
        return HResult::Ok;
    }

    HResult InitNew() override
    {
        const auto number = [](WebFrame frame) { return static_cast<std::int32_t>(frame); };
        OnStatusTextChange = [this](const std::string& text) {
            if (frame_)
                frame_->SetStatusText(text);
            Fire(StatusTextChangeId, {text});
        };
        OnTitleChange = [this](const std::string& title) { Fire(TitleChangeId, {title}); };
        OnBeforeNavigate2 = [=, this](WebFrame frame, const std::string& address, bool& cancel) {
            if (frame == WebFrame::Top && properties_ &&
                properties_->OnRequestEdit(LocationUrlId) != HResult::Ok)
                cancel = true;
            Fire(BeforeNavigate2Id, {number(frame), address, &cancel});
        };
        OnNewWindow2 = [this](bool& cancel) { Fire(NewWindow2Id, {&cancel}); };
        OnNavigateComplete2 = [=, this](WebFrame frame, const std::string& address) {
            if (frame == WebFrame::Top && properties_)
                properties_->OnChanged(LocationUrlId);
            Fire(NavigateComplete2Id, {number(frame), address});
        };
        OnDocumentComplete = [=, this](WebFrame frame, const std::string& address) {
            Fire(DocumentCompleteId, {number(frame), address});
        };
        return HResult::Ok;
    }

    HResult DoVerb(OleVerb /*verb*/, Window* parent, const Rect& position) override
    {
        if (window_)
            return HResult::Ok;
        auto* const site = Site<IOleInPlaceSite>();
        WindowContext context;
        if (!site || site->CanInPlaceActivate() != HResult::Ok ||
            (!parent && Failed(site->GetWindow(parent))) || Failed(site->OnInPlaceActivate()) ||
            Failed(site->GetWindowContext(context)))
            return HResult::Fail;

        frame_ = context.Frame;
        setParent(&ClientWidgetOf(*parent));
        window_ = WrapWidget(*this);
        SetObjectRects(position, context.Clip);
        window_->Show();
        return site_->ShowObject();
    }

    HResult Close() override
    {
        if (!window_)
            return HResult::Ok;
        DropCachedPages();
        window_.reset();
        frame_ = nullptr;
        // The container's window must not take this widget with it.
        setParent(nullptr);
        auto* const site = Site<IOleInPlaceSite>();
        return site ? site->OnInPlaceDeactivate() : HResult::Ok;
    }

    HResult SetExtent(Size extent) override
    {
        extent_ = extent;
        auto* const site = Site<IOleInPlaceSite>();
        auto* const units = Site<IOleControlSite>();
        WindowContext context;
        if (!window_ || !site || !units || Failed(site->GetWindowContext(context)))
            return HResult::Ok;
        Size size;
        units->TransformCoords(extent, size, IOleControlSite::Direction::HimetricToContainer);
        return site->OnPosRectChange(Rect::At(context.Position.Corner(), size));
    }

    HResult GetExtent(Size& extent) const override
    {
        extent = extent_;
        return HResult::Ok;
    }

    HResult SetObjectRects(const Rect& position, const Rect& clip) override
    {
        if (!window_)
            return HResult::Fail;
        window_->SetBounds({position.Left, position.Top, std::min(position.Right, clip.Right),
                            std::min(position.Bottom, clip.Bottom)});
        return HResult::Ok;
    }

    HResult OnAmbientPropertyChange(DispId /*property*/) override
    {
        setEnabled(Ambient(AmbientUserMode, true) && !Ambient(AmbientUIDead, false));
        return HResult::Ok;
    }

    HResult ConnectEvents(Guid eventInterface, IDispatch* sink) override
    {
        if (eventInterface != DWebBrowserEvents2)
            return HResult::NoInterface;
        events_ = sink;
        return HResult::Ok;
    }

    HResult ConnectPropertyNotify(IPropertyNotifySink* sink) override
    {
        properties_ = sink;
        return HResult::Ok;
    }

    HResult Invoke(DispId id, InvokeKind kind, Arguments /*arguments*/, Variant* result) override
    {
        if (kind != InvokeKind::PropertyGet || !result || (id != DocumentId && id != LocationUrlId))
            return HResult::MemberNotFound;
        *result = id == DocumentId ? Variant(Document()) : Variant(LocationURL());
        return HResult::Ok;
    }

private:
    IDocHostUIHandler* UIHandler() override { return Site<IDocHostUIHandler>(); }

    void CloseRequested() override
    {
        if (window_)
            window_->Post(MessageId::Close);
    }

    template <typename Interface>
    Interface* Site() const
    {
        return site_ ? site_->QueryInterface<Interface>() : nullptr;
    }

    bool Ambient(AmbientProperty property, bool fallback) const
    {
        Variant value;
        if (auto* const ambients = Site<IDispatch>())
            ambients->Invoke(property, InvokeKind::PropertyGet, {}, &value);
        const bool* const answer = std::get_if<bool>(&value);
        return answer ? *answer : fallback;
    }

    void Fire(WebEventId event, std::initializer_list<Variant> arguments)
    {
        if (events_)
            events_->Invoke(event, InvokeKind::Method, arguments, nullptr);
    }

    IOleClientSite* site_ = nullptr;
    IOleInPlaceFrame* frame_ = nullptr;
    IDispatch* events_ = nullptr;
    IPropertyNotifySink* properties_ = nullptr;
    Size extent_ = PixelsToHimetric({300, 150});
    std::unique_ptr<Window> window_;
};

} // namespace

std::unique_ptr<IUnknown> CreateWebBrowserControl()
{
    return std::make_unique<WebBrowserControl>();
}

} // namespace qb
