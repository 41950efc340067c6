// The container that hosts one embeddable control as a child control: it creates the control by its class id,
// is its site, takes its window as its own Handle and turns its events into calls.
#pragma once

#include "platform/web/Embedding.h"
#include "viewer/framework/ZovCtrls/WinControl.h"

namespace qb::viewer {

class TOleControl;

/// What the container must know of one type of control.
struct TControlData {
    struct Event {
        DispId Id;
        /// Calls the descendant's event field, if that is assigned.
        void (*Raise)(TOleControl& control, Arguments arguments);
    };
    /// Whether the control gets its site before it is initialised.
    enum class EarlySite { IfItAsks, Forced, Deferred };

    Guid ClassId;
    Guid EventInterface;
    std::span<const Event> Events;
    /// Reported to OnChanged when the control is created.
    std::span<const StockProperty> StockProperties;
    EarlySite Site = EarlySite::IfItAsks;
};

/// The sink that is connected to the control's event interface.
class TEventDispatch : public IDispatch {
public:
    explicit TEventDispatch(TOleControl& control) : control_(control) {}

    HResult Invoke(DispId id, InvokeKind kind, Arguments arguments, Variant* result) override;

private:
    TOleControl& control_;
};

/// A call that the control refuses throws EOleError.
class TOleControl : public TWinControl,
                    public IOleClientSite,
                    public IOleInPlaceSite,
                    public IOleInPlaceFrame,
                    public IOleControlSite,
                    public IPropertyNotifySink,
                    public IDispatch {
public:
    /// `controlData` must outlive it.
    TOleControl(TWinControl* parent, const TControlData& controlData);
    ~TOleControl() override;

    // The site.
    HResult ShowObject() override;
    HResult RequestNewObjectLayout() override;
    HResult GetWindow(Window*& parent) override;
    HResult CanInPlaceActivate() override { return HResult::Ok; }
    HResult OnInPlaceActivate() override;
    HResult GetWindowContext(WindowContext& context) override;
    HResult OnPosRectChange(const Rect& position) override;
    HResult OnInPlaceDeactivate() override;
    HResult SetStatusText(const std::string& /*text*/) override { return HResult::Ok; }
    HResult TransformCoords(Size& himetric, Size& container, Direction direction) override;
    HResult OnRequestEdit(DispId /*property*/) override { return HResult::Ok; }
    HResult OnChanged(DispId /*property*/) override { return HResult::Ok; }
    /// The ambient properties.
    HResult Invoke(DispId id, InvokeKind kind, Arguments arguments, Variant* result) override;

protected:
    // These create the live control on first need.
    IDispatch& GetOleObject();
    Variant GetProperty(DispId id);
    std::shared_ptr<IUnknown> GetIDispatchProp(DispId id);
    std::string GetWideStringProp(DispId id);

    virtual void InvokeEvent(DispId id, Arguments arguments);
    virtual void StandardEvent(DispId /*id*/, Arguments /*arguments*/) {}

    void CreateHandle() override;
    void DestroyWnd() override;
    void UpdateBounds() override;
    void WndProc(TMessage& msg) override;

private:
    friend class TEventDispatch;

    void CreateControl();
    void DisconnectSinks();
    void HookControlWindow();

    const TControlData& controlData_;
    TEventDispatch eventSink_{*this};
    std::unique_ptr<IUnknown> instance_;
    IOleObject& oleObject_;
    MiscStatus miscStatus_;
    IDispatch* controlDispatch_ = nullptr;       // once the control is fully created
    IOleInPlaceObject* inPlaceObject_ = nullptr; // while it is active
};

} // namespace qb::viewer
