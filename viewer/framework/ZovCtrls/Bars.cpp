#include "viewer/framework/ZovCtrls/Bars.h"

#include "platform/windows/Controls.h"

namespace qb::viewer {

TStatusBar::TStatusBar(TWinControl* parent) : TStdControl(parent, "msctls_statusbar32", {100, 25})
{
    ApplyFont = false;
    TWinControl::SetAlign(TAlign::Bottom);
}

std::unique_ptr<Window> TStatusBar::NewWindow(const TCreateParams& params)
{
    return std::make_unique<NativeStatusBar>(params);
}

void TStatusBar::CreateWnd(const TCreateParams& params)
{
    TStdControl::CreateWnd(params);
    SetText(text_);
}

void TStatusBar::SetText(std::string text)
{
    text_ = std::move(text);
    if (!text_.empty() && Handle())
        Handle()->SetText(text_);
}

TProgressBar::TProgressBar(TWinControl* parent) : TStdControl(parent, "msctls_progress32", {120, 20}) {}

std::unique_ptr<Window> TProgressBar::NewWindow(const TCreateParams& params)
{
    return std::make_unique<NativeProgressBar>(params);
}

void TProgressBar::CreateWnd(const TCreateParams& params)
{
    TStdControl::CreateWnd(params);
    SetRange(min_, max_);
}

void TProgressBar::SetRange(int min, int max)
{
    min_ = min;
    max_ = max;
    if (auto* bar = HandleAs<NativeProgressBar>())
        bar->SetRange(min, max);
}

void TProgressBar::StepBy(int delta)
{
    if (auto* bar = HandleAs<NativeProgressBar>())
        bar->StepBy(delta);
}

} // namespace qb::viewer
