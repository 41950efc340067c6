// The container's answers to its control.
#include "platform/system/Environment.h"
#include "viewer/framework/OleControl.h"

#include <algorithm>

namespace qb::viewer {
namespace {

constexpr Rect NoClipping{0, 0, 32767, 32767};
/// The most that a control which is never seen takes up.
constexpr int PlaceholderSize = 32;

// Colours and font are not among them, so the control uses its own.
constexpr std::pair<AmbientProperty, bool> AmbientSwitches[] = {
    {AmbientAutoClip, true},         {AmbientSupportsMnemonics, true}, {AmbientShowHatching, false},
    {AmbientShowGrabHandles, false}, {AmbientUIDead, false},           {AmbientUserMode, true},
    {AmbientMessageReflect, true},
};

} // namespace

HResult TOleControl::ShowObject()
{
    HookControlWindow();
    return HResult::Ok;
}

HResult TOleControl::RequestNewObjectLayout()
{
    Size extent;
    if (const HResult result = oleObject_.GetExtent(extent); Failed(result))
        return result;
    Size size = HimetricToPixels(extent);
    if (miscStatus_.InvisibleAtRunTime && !controlDispatch_)
        size = {std::min(size.Width, PlaceholderSize), std::min(size.Height, PlaceholderSize)};
    SetBounds(GetLeft(), GetTop(), size.Width, size.Height);
    return HResult::Ok;
}

HResult TOleControl::GetWindow(Window*& parent)
{
    parent = GetParentHandle();
    return parent ? HResult::Ok : HResult::Fail;
}

HResult TOleControl::OnInPlaceActivate()
{
    inPlaceObject_ = instance_->QueryInterface<IOleInPlaceObject>();
    return HResult::Ok;
}

HResult TOleControl::GetWindowContext(WindowContext& context)
{
    context = {
        .Frame = this, .FrameWindow = GetFormParentHandle(), .Position = BoundsRect(), .Clip = NoClipping};
    return HResult::Ok;
}

HResult TOleControl::OnPosRectChange(const Rect& position)
{
    if (inPlaceObject_)
        inPlaceObject_->SetObjectRects(position, NoClipping);
    return HResult::Ok;
}

HResult TOleControl::OnInPlaceDeactivate()
{
    inPlaceObject_ = nullptr;
    return HResult::Ok;
}

HResult TOleControl::TransformCoords(Size& himetric, Size& container, Direction direction)
{
    if (direction == Direction::HimetricToContainer)
        container = HimetricToPixels(himetric);
    else
        himetric = PixelsToHimetric(container);
    return HResult::Ok;
}

HResult TOleControl::Invoke(DispId id, InvokeKind kind, Arguments /*arguments*/, Variant* result)
{
    if (kind != InvokeKind::PropertyGet || !result)
        return HResult::MemberNotFound;
    if (id == AmbientLocaleId) {
        *result = static_cast<std::int32_t>(UserLocaleId());
        return HResult::Ok;
    }
    for (const auto& [property, value] : AmbientSwitches) {
        if (id == property) {
            *result = value;
            return HResult::Ok;
        }
    }
    return HResult::MemberNotFound;
}

} // namespace qb::viewer
