// The life of the hosted control: its creation, its window, its properties and its events.
#include "viewer/framework/OleControl.h"

#include "viewer/framework/ZovCtrls/Application.h"

#include <algorithm>

namespace qb::viewer {

HResult TEventDispatch::Invoke(DispId id, InvokeKind /*kind*/, Arguments arguments, Variant* /*result*/)
{
    if (id >= FirstStockEvent && id <= LastStockEvent)
        control_.StandardEvent(id, arguments);
    else
        control_.InvokeEvent(id, arguments);
    return HResult::Ok;
}

TOleControl::TOleControl(TWinControl* parent, const TControlData& controlData)
    : TWinControl(parent),
      controlData_(controlData),
      instance_(CreateInstance(controlData.ClassId)),
      oleObject_(instance_->As<IOleObject>()),
      miscStatus_(oleObject_.GetMiscStatus())
{
    using enum TControlData::EarlySite;
    if (controlData_.Site == Forced || (controlData_.Site == IfItAsks && miscStatus_.SetClientSiteFirst))
        OleCheck(oleObject_.SetClientSite(this));
    visible_ = !miscStatus_.InvisibleAtRunTime;
    OleCheck(TOleControl::RequestNewObjectLayout());
}

TOleControl::~TOleControl()
{
    // First, since the descendant that has the event fields is gone.
    DisconnectSinks();
    TOleControl::DestroyWnd();
    oleObject_.SetClientSite(nullptr);
}

void TOleControl::CreateControl()
{
    if (controlDispatch_)
        return;
    try {
        if (!oleObject_.GetClientSite())
            OleCheck(oleObject_.SetClientSite(this));
        OleCheck(instance_->As<IPersistStreamInit>().InitNew());
        auto& connections = instance_->As<IConnectionPoints>();
        OleCheck(connections.ConnectPropertyNotify(this));
        OleCheck(connections.ConnectEvents(controlData_.EventInterface, &eventSink_));
        for (const StockProperty property : controlData_.StockProperties)
            OnChanged(property);
        instance_->As<IOleControl>().OnAmbientPropertyChange(AnyProperty);
        controlDispatch_ = &instance_->As<IDispatch>();
        OleCheck(RequestNewObjectLayout());
    } catch (...) {
        DisconnectSinks();
        throw;
    }
}

void TOleControl::DisconnectSinks()
{
    controlDispatch_ = nullptr;
    if (auto* const connections = instance_->QueryInterface<IConnectionPoints>()) {
        connections->ConnectPropertyNotify(nullptr);
        connections->ConnectEvents(controlData_.EventInterface, nullptr);
    }
}

void TOleControl::CreateHandle()
{
    CreateControl();
    if (miscStatus_.InvisibleAtRunTime)
        return;
    OleCheck(oleObject_.DoVerb(OleVerb::InPlaceActivate, GetParentHandle(), BoundsRect()));
    if (!inPlaceObject_)
        throw EOleError("OLE control activation failed");
    HookControlWindow();
    if (!Visible())
        Hide();
}

void TOleControl::HookControlWindow()
{
    if (!inPlaceObject_ || Handle())
        return;
    Window* const window = inPlaceObject_->GetWindow();
    if (!window)
        throw EOleError("Could not obtain OLE control window handle");
    SetHandle(*window);
    Subclass();
    LinkWindow();
}

void TOleControl::DestroyWnd()
{
    // The window is the control's and goes when that is closed, so it is let go of before.
    if (Handle())
        Handle()->SetProcedure(OldWndProc);
    TWinControl::DestroyWnd();
    oleObject_.Close();
}

void TOleControl::UpdateBounds()
{
    if (GetWidth() > 0 && GetHeight() > 0 && !miscStatus_.InvisibleAtRunTime)
        oleObject_.SetExtent(PixelsToHimetric(BoundsRect().Extent()));
    TWinControl::UpdateBounds();
}

void TOleControl::WndProc(TMessage& msg)
{
    Dispatch(msg);
}

IDispatch& TOleControl::GetOleObject()
{
    CreateControl();
    return *controlDispatch_;
}

Variant TOleControl::GetProperty(DispId id)
{
    Variant value;
    OleCheck(GetOleObject().Invoke(id, InvokeKind::PropertyGet, {}, &value));
    return value;
}

std::shared_ptr<IUnknown> TOleControl::GetIDispatchProp(DispId id)
{
    return std::get<std::shared_ptr<IUnknown>>(GetProperty(id));
}

std::string TOleControl::GetWideStringProp(DispId id)
{
    return std::get<std::string>(GetProperty(id));
}

void TOleControl::InvokeEvent(DispId id, Arguments arguments)
{
    const auto event = std::ranges::find(controlData_.Events, id, &TControlData::Event::Id);
    if (event == controlData_.Events.end())
        return;
    try {
        event->Raise(*this, arguments);
    } catch (const std::exception& error) {
        TAppilcation::HandleException(error);
    }
}

} // namespace qb::viewer
