#include "viewer/ScrollWnd.h"

#include <algorithm>
#include <climits>

namespace qb::viewer {

TScrollWnd::TScrollWnd(TWinControl& view) : timer_(view.InsertControl<TTimer>())
{
    Stop();
    timer_.SetOnTimer([this](TWinControl&) { OnTimer(); });
}

void TScrollWnd::Start(std::shared_ptr<IHtmlDocument> document, int seconds, int pixels)
{
    if (!document)
        return;
    document_ = std::move(document);
    Step = pixels;
    SetInterval(seconds);
    timer_.SetEnabled(Room() > 0);
}

void TScrollWnd::SetInterval(int seconds)
{
    // More would overflow the timer, and come round as a very short interval.
    constexpr int Longest = INT_MAX / 1000;
    timer_.SetInterval(static_cast<std::uint32_t>(std::min(seconds, Longest) * 1000));
}

void TScrollWnd::OnTimer()
{
    if (Step < Room())
        document_->SetScrollTop(document_->ScrollTop() + Step);
    else
        Stop();
}

int TScrollWnd::Room() const
{
    return document_->ScrollHeight() - document_->ScrollTop() - document_->ClientHeight();
}

} // namespace qb::viewer
