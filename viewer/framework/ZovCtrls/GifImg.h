// The animated GIF picture control: the shared frame player on a panel.
#pragma once

#include "common/gif/Player.h"
#include "viewer/framework/ZovCtrls/Panels.h"
#include "viewer/framework/ZovCtrls/Timer.h"

namespace qb::viewer {

/// Without a picture it hides itself when it is painted.
class TGIFImg : public TPanel {
public:
    explicit TGIFImg(TWinControl* parent);

    /// Takes a copy of a GIF file. Throws gif::Error for a damaged one.
    void LoadFromStream(ByteSpan file);
    void SetAnimate(bool animate) { player_.SetAnimate(animate); }
    bool IsEmpty() const { return player_.IsEmpty(); }

    /// Each tick gives the control the picture's size.
    bool AutoSize = true;

protected:
    void CreateWnd(const TCreateParams& params) override;
    void WMPaint(TMessage& msg) override;

private:
    void RunTimer(bool enabled, int interval);
    void TimerTick();

    TTimer timer_{nullptr};
    gif::Player player_;
};

} // namespace qb::viewer
