// Scrolls a page down by itself, a step at a time, until its end is near.
#pragma once

#include "platform/web/WebBrowser.h"
#include "viewer/framework/ZovCtrls/Timer.h"

namespace qb::viewer {

class TScrollWnd {
public:
    explicit TScrollWnd(TWinControl& view);
    TScrollWnd(const TScrollWnd&) = delete;
    TScrollWnd& operator=(const TScrollWnd&) = delete;
    ~TScrollWnd() { Stop(); }

    bool Running() const { return timer_.IsEnabled(); }
    /// Does nothing without a document, and does not run on a page that is already at its end.
    void Start(std::shared_ptr<IHtmlDocument> document, int seconds, int pixels);
    void Stop() { timer_.SetEnabled(false); }
    void SetInterval(int seconds);

    /// Pixels per tick.
    int Step = 0;

private:
    void OnTimer();
    int Room() const;

    TTimer& timer_;
    std::shared_ptr<IHtmlDocument> document_;
};

} // namespace qb::viewer
