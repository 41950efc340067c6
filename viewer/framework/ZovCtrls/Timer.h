// A repeating timer, carried by a hidden window of its own.
#pragma once

#include "viewer/framework/ZovCtrls/WinControl.h"

namespace qb::viewer {

/// It runs while it is enabled and has a handler and an interval. Every change starts the interval anew. An
/// error that leaves the handler is shown, and the timer goes on.
class TTimer : public TWinControl {
public:
    explicit TTimer(TWinControl* parent);

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool value);
    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t milliseconds);
    void SetOnTimer(TNotifyEvent handler);

protected:
    void CreateWnd(const TCreateParams& params) override;
    void WndProc(TMessage& msg) override;

private:
    void UpdateTimer();
    void DoTimer() { Fire(onTimer_, *this); }

    bool enabled_ = true;
    std::uint32_t interval_ = 1000;
    TNotifyEvent onTimer_;
};

} // namespace qb::viewer
