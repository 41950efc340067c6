#include "viewer/framework/ZovCtrls/Panels.h"

#include "platform/windows/Controls.h"

#include <utility>

namespace qb::viewer {

TPanel::TPanel(TWinControl* parent) : TStdControl(parent, "STATIC", {121, 121})
{
    AddStyle({WindowStyle::Notify});
}

std::unique_ptr<Window> TPanel::NewWindow(const TCreateParams& params)
{
    return std::make_unique<NativeStatic>(params);
}

void TPanel::WMPaint(TMessage& /*msg*/)
{
    PaintText(Caption(), GetClientRect());
}

TGraPanel::TGraPanel(TWinControl* parent) : TPanel(parent)
{
    SetHeight(25);
}

void TGraPanel::SetColor1(TColor color)
{
    if (std::exchange(color1_, color) != color)
        Refresh();
}

void TGraPanel::SetColor2(TColor color)
{
    if (std::exchange(color2_, color) != color)
        Refresh();
}

void TGraPanel::WMPaint(TMessage& /*msg*/)
{
    const auto [width, height] = GetClientRect().Extent();
    const bool columns = GradientStyle == TGradientStyle::Horizontal;

    Canvas canvas(*Handle());
    int at = 0;
    for (const TColor color : GradientSteps(color1_, color2_, columns ? width : height)) {
        canvas.FillRect(columns ? Rect::At({at, 0}, {1, height}) : Rect::At({0, at}, {width, 1}), color);
        ++at;
    }
}

void TIconPanel::WMPaint(TMessage& msg)
{
    if (Icon.IsEmpty())
        TPanel::WMPaint(msg);
    else
        Canvas(*Handle()).DrawImage(Icon, {});
}

} // namespace qb::viewer
