// A control's geometry, and the layout of its children by their alignment.
#include "viewer/framework/ZovCtrls/WinControl.h"

#include <algorithm>
#include <utility>

namespace qb::viewer {
namespace {

/// A layout was asked for under a lock. One flag serves all controls.
bool AlignPending = false;

/// Each pass places two alignments, in the room that the earlier ones left.
constexpr std::pair<TAlign, TAlign> Passes[] = {
    {TAlign::Top, TAlign::Bottom},
    {TAlign::Left, TAlign::Right},
    {TAlign::Client, TAlign::Client},
};

/// The bounds of a child of this size and alignment, which are taken from the free `area`.
Rect TakeRoom(Rect& area, TAlign align, Size size, int spacing)
{
    Rect room{area.Left + spacing, area.Top + spacing, area.Right - spacing, area.Bottom - spacing};
    switch (align) {
    case TAlign::Left:
        area.Left = room.Right = room.Left + size.Width;
        break;
    case TAlign::Top:
        room.Bottom = room.Top + size.Height;
        area.Top = room.Bottom + GapBelowTopAligned;
        break;
    case TAlign::Right:
        area.Right = room.Left = room.Right - size.Width;
        break;
    case TAlign::Bottom:
        area.Bottom = room.Top = room.Bottom - size.Height;
        break;
    case TAlign::Client:
    case TAlign::None:
        break;
    }
    room.Right = std::max(room.Right, room.Left);
    room.Bottom = std::max(room.Bottom, room.Top);
    return room;
}

} // namespace

void TWinControl::SetLeft(int x)
{
    if (x >= 1)
        SetBoundsRect(Rect::At({x, GetTop()}, bounds_.Extent()));
}

void TWinControl::SetTop(int y)
{
    if (y >= 1)
        SetBoundsRect(Rect::At({GetLeft(), y}, bounds_.Extent()));
}

void TWinControl::SetWidth(int width)
{
    if (width >= 1)
        SetBoundsRect(Rect::At(bounds_.Corner(), {width, GetHeight()}));
}

void TWinControl::SetHeight(int height)
{
    if (height >= 1)
        SetBoundsRect(Rect::At(bounds_.Corner(), {GetWidth(), height}));
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    bounds_ = Rect::At({left, top}, {width, height});
    UpdateBounds();
}

void TWinControl::SetBoundsRect(const Rect& bounds)
{
    if (std::exchange(bounds_, bounds) != bounds)
        UpdateBounds();
}

void TWinControl::UpdateBounds()
{
    boundsHeldBack_ = alignLock_ > 0;
    if (handle_ && !handle_->IsMinimized() && !boundsHeldBack_)
        handle_->SetBounds(bounds_);
}

Rect TWinControl::GetClientRect() const
{
    return handle_ ? handle_->ClientRect() : bounds_;
}

Point TWinControl::ScreenToClient(Point point) const
{
    return handle_ ? handle_->ScreenToClient(point) : point;
}

Point TWinControl::ClientToScreen(Point point) const
{
    return handle_ ? handle_->ClientToScreen(point) : point;
}

void TWinControl::SetAlign(TAlign value)
{
    if (std::exchange(align_, value) != value && handle_)
        AlignControls(Parent);
}

void TWinControl::Realign()
{
    AlignControls(this);
}

void TWinControl::DisableAlign()
{
    ++alignLock_;
}

void TWinControl::EnableAlign()
{
    alignLock_ = std::max(alignLock_ - 1, 0);
    if (AlignPending) {
        alignLock_ = 0;
        Realign();
    }
    // A control whose own SetAlign has placed it was locked at the time, so its window has yet to follow.
    if (boundsHeldBack_ && alignLock_ == 0)
        UpdateBounds();
}

void TWinControl::AlignControls(TWinControl* control)
{
    if (!control || control->controls_.empty())
        return;
    AlignPending = alignLock_ > 0;
    if (AlignPending)
        return;

    DisableAlign();
    try {
        Rect area = control->GetClientRect();
        for (const auto& [one, other] : Passes) {
            // By index, since a child's OnResize may add controls.
            for (int i = 0; i < control->ControlCount(); ++i) {
                TWinControl& child = control->GetControl(i);
                if (child.visible_ && (child.align_ == one || child.align_ == other))
                    PlaceChild(child, TakeRoom(area, child.align_, child.bounds_.Extent(), control->Spacing));
            }
        }
    } catch (...) {
        --alignLock_;
        throw;
    }
    EnableAlign();
}

void TWinControl::PlaceChild(TWinControl& child, const Rect& bounds)
{
    if (bounds == child.bounds_)
        return;
    const bool resized = bounds.Extent() != child.bounds_.Extent();
    child.SetBoundsRect(bounds);
    child.Refresh();
    if (resized)
        AlignControls(&child);
}

} // namespace qb::viewer
