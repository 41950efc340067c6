#include "viewer/framework/ZovCtrls/Timer.h"

#include "platform/windows/PopupWindow.h"
#include "viewer/framework/ZovCtrls/Application.h"

#include <utility>

namespace qb::viewer {
namespace {

constexpr int TimerId = 1;

} // namespace

TTimer::TTimer(TWinControl* parent) : TWinControl(parent)
{
    WindowClassName = "TTimerFormClassName";
}

void TTimer::CreateWnd(const TCreateParams& params)
{
    SetHandle(std::make_unique<MessageWindow>(params));
    LinkWindow();
    Handle()->SetProcedure(StdWndProc);
}

void TTimer::SetEnabled(bool value)
{
    if (std::exchange(enabled_, value) != value)
        UpdateTimer();
}

void TTimer::SetInterval(std::uint32_t milliseconds)
{
    if (std::exchange(interval_, milliseconds) != milliseconds)
        UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler)
{
    onTimer_ = std::move(handler);
    UpdateTimer();
}

void TTimer::UpdateTimer()
{
    HandleNeeded();
    Handle()->KillTimer(TimerId);
    if (interval_ != 0 && enabled_ && onTimer_ && !Handle()->SetTimer(TimerId, interval_))
        throw EGeneralError("Not enough timers available");
}

void TTimer::WndProc(TMessage& msg)
{
    if (msg.Msg != MessageId::Timer)
        return;
    try {
        DoTimer();
    } catch (const std::exception& error) {
        TAppilcation::HandleException(error);
    }
}

} // namespace qb::viewer
