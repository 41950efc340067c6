#include "viewer/framework/ZovCtrls/HintWindow.h"

#include "platform/windows/PopupWindow.h"
#include "viewer/framework/ZovCtrls/Application.h"

#include <algorithm>

namespace qb::viewer {
namespace {

constexpr TColor PaleYellow = 0x80FFFF;
constexpr int TextInset = 2;
constexpr int Padding = 6;

} // namespace

THintWindow::THintWindow(TWinControl* parent) : TStdControl(parent, "THintWindow", {100, 50})
{
    Font.Size = 10;
    Font.Color = clBlue;
    Color = PaleYellow;
    visible_ = false;
}

void THintWindow::CreateParams(TCreateParams& params)
{
    TStdControl::CreateParams(params);
    params.Background = Color;
}

std::unique_ptr<Window> THintWindow::NewWindow(const TCreateParams& params)
{
    return std::make_unique<PopupWindow>(params);
}

void THintWindow::WMNCHitTest(TMessage& msg)
{
    msg.Result = static_cast<std::intptr_t>(HitTest::Transparent);
}

void THintWindow::WMPaint(TMessage& /*msg*/)
{
    Rect rect = GetClientRect();
    rect.Left += TextInset;
    rect.Top += TextInset;
    PaintText(Caption(), rect);
}

void THintWindow::SizeToText()
{
    const Size text = SizeForCaption();
    SetBounds(GetLeft(), GetTop(), text.Width + Padding, text.Height + Padding);
}

void THintWindow::ActivateHint(Point point, const std::string& text)
{
    HandleNeeded();
    if (text.empty() || (text == Caption() && Handle()->IsVisible()))
        return;
    SetCaption(text);
    SizeToText();

    const int x = std::max(std::min(point.X, ScreenRect.Width() - GetWidth()), ScreenRect.Left);
    const int y = std::max(std::min(point.Y, ScreenRect.Height() - GetHeight()), ScreenRect.Top);
    SetBounds(x, y, GetWidth(), GetHeight());
    Show();
    Refresh();
}

} // namespace qb::viewer
