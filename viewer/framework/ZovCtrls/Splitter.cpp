#include "viewer/framework/ZovCtrls/Splitter.h"

#include <utility>

namespace qb::viewer {

TSplitter::TSplitter(TWinControl* parent) : TPanel(parent)
{
    SetWidth(2);
}

void TSplitter::CreateWnd(const TCreateParams& params)
{
    TPanel::CreateWnd(params);
    SetAlign(TAlign::Left);
}

void TSplitter::SetAlign(TAlign value)
{
    if (value == Align())
        return;
    TPanel::SetAlign(value);
    if (MovesSideways())
        SetCursor(TCursor::SizeWE);
    else if (value == TAlign::Top || value == TAlign::Bottom)
        SetCursor(TCursor::SizeNS);
}

void TSplitter::WMLButtonDown(TMessage& msg)
{
    TPanel::WMLButtonDown(msg);
    neighbour_ = FindNeighbour();
    down_ = UnpackPoint(msg.LParam);
    Handle()->CaptureMouse(true);
}

void TSplitter::WMLButtonUp(TMessage& msg)
{
    // First, so that no handler's error can leave the mouse captured.
    Handle()->CaptureMouse(false);
    TWinControl* neighbour = std::exchange(neighbour_, nullptr);
    TPanel::WMLButtonUp(msg);

    const Point up = UnpackPoint(msg.LParam);
    const int delta = MovesSideways() ? up.X - down_.X : up.Y - down_.Y;
    if (neighbour && delta != 0)
        MoveNeighbour(*neighbour, delta);
}

TWinControl* TSplitter::FindNeighbour() const
{
    // The first pixel beyond the gap that the layout leaves.
    const int gap = Parent->Spacing;
    Point probe = BoundsRect().Corner();
    switch (Align()) {
    case TAlign::Left:
        probe.X -= gap + 1;
        break;
    case TAlign::Top:
        probe.Y -= gap + GapBelowTopAligned + 1;
        break;
    case TAlign::Right:
        probe.X += GetWidth() + gap;
        break;
    case TAlign::Bottom:
        probe.Y += GetHeight() + gap;
        break;
    default:
        return nullptr;
    }

    const bool before = Align() == TAlign::Left || Align() == TAlign::Top;
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        TWinControl& child = Parent->GetControl(i);
        // A control that has shrunk to nothing can still be pulled open.
        Rect reach = child.BoundsRect();
        if (reach.Width() == 0)
            before ? --reach.Left : ++reach.Right;
        if (reach.Height() == 0)
            before ? --reach.Top : ++reach.Bottom;
        if (child.Visible() && child.Enabled && reach.Contains(probe))
            return &child;
    }
    return nullptr;
}

void TSplitter::MoveNeighbour(TWinControl& neighbour, int delta)
{
    // The edge at the splitter moves, in one step, and the opposite one stays.
    Rect bounds = neighbour.BoundsRect();
    switch (Align()) {
    case TAlign::Left:
        bounds.Right += delta;
        break;
    case TAlign::Top:
        bounds.Bottom += delta;
        break;
    case TAlign::Right:
        bounds.Left += delta;
        break;
    default:
        bounds.Top += delta;
        break;
    }
    if ((MovesSideways() ? bounds.Width() : bounds.Height()) > 0)
        neighbour.SetBoundsRect(bounds);
    Parent->Realign();
}

} // namespace qb::viewer
