#include "viewer/framework/ZovCtrls/StdControl.h"

namespace qb::viewer {

TStdControl::TStdControl(TWinControl* parent, std::string windowClassName, Size size) : TWinControl(parent)
{
    WindowClassName = std::move(windowClassName);
    SetBoundsRect(Rect::At({}, size));
}

void TStdControl::CreateWnd(const TCreateParams& params)
{
    SetHandle(NewWindow(params));
    Subclass();
    if (Visible())
        Handle()->Show();
    TWinControl::CreateWnd(params);
}

void TStdControl::PaintText(std::string_view text, const Rect& rect, TextAlignment alignment)
{
    if (!text.empty())
        Canvas(*Handle()).DrawText(Font, text, rect, alignment);
}

} // namespace qb::viewer
