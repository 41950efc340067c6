#include "viewer/framework/ZovCtrls/GifImg.h"

#include "platform/windows/PixelText.h"
#include "viewer/framework/ZovCtrls/Dialogs.h"

namespace qb::viewer {

TGIFImg::TGIFImg(TWinControl* parent)
    : TPanel(parent),
      player_({.PaintText = qb::PaintText,
               .ShowError = [](const std::string& text) { ShowAppMessage(text, BoxIcon::None); }},
              [this](bool enabled, int interval) { RunTimer(enabled, interval); })
{
    SetWidth(gif::DefaultWidth);
    SetHeight(gif::DefaultHeight);
    timer_.SetEnabled(false);
    timer_.SetOnTimer([this](TWinControl&) { TimerTick(); });
}

void TGIFImg::LoadFromStream(ByteSpan file)
{
    player_.LoadFromStream(file);
    Refresh();
}

void TGIFImg::CreateWnd(const TCreateParams& params)
{
    TPanel::CreateWnd(params);
    player_.ShowFrame(0);
    Handle()->Raise();
}

void TGIFImg::WMPaint(TMessage& /*msg*/)
{
    if (IsEmpty())
        SetVisible(false);
    else
        Canvas(*Handle()).DrawImage(Image::FromPixels(player_.Bitmap()), {});
}

void TGIFImg::RunTimer(bool enabled, int interval)
{
    // Off in between, so that an unchanged interval starts anew too.
    timer_.SetEnabled(false);
    timer_.SetInterval(interval);
    timer_.SetEnabled(enabled);
}

void TGIFImg::TimerTick()
{
    if (!player_.TimerTick(Visible()))
        return;
    if (AutoSize)
        SetBoundsRect(Rect::At(BoundsRect().Corner(), {player_.ScreenWidth(), player_.ScreenHeight()}));
    Refresh();
}

} // namespace qb::viewer
