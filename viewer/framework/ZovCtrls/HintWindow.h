// The popup in which the application shows hints.
#pragma once

#include "viewer/framework/ZovCtrls/StdControl.h"

namespace qb::viewer {

class THintWindow : public TStdControl {
public:
    explicit THintWindow(TWinControl* parent);

    /// Shows the text at a screen point, or as near to it as keeps the hint on the screen.
    void ActivateHint(Point point, const std::string& text);

protected:
    void CreateParams(TCreateParams& params) override;
    std::unique_ptr<Window> NewWindow(const TCreateParams& params) override;
    void WMMouseMove(TMessage& msg) override { Dispatch(msg); }
    void WMNCHitTest(TMessage& msg) override;
    void WMPaint(TMessage& msg) override;

private:
    void SizeToText();
};

} // namespace qb::viewer
