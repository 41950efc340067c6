// Panels: they hold other controls, take the mouse and paint themselves.
#pragma once

#include "viewer/framework/ZovCtrls/StdControl.h"

namespace qb::viewer {

/// Shows its caption. A double click fires OnChange.
class TPanel : public TStdControl {
public:
    explicit TPanel(TWinControl* parent);

protected:
    std::unique_ptr<Window> NewWindow(const TCreateParams& params) override;
    void WMPaint(TMessage& msg) override;
};

enum class TGradientStyle : std::uint8_t { Vertical, Horizontal };

/// Shows a gradient from its first colour, at the left or the top, to its second.
class TGraPanel : public TPanel {
public:
    explicit TGraPanel(TWinControl* parent);

    void SetColor1(TColor color);
    void SetColor2(TColor color);

    TGradientStyle GradientStyle = TGradientStyle::Horizontal;
    /// Kept for the program; the painting does not depend on it.
    std::uint8_t GradientLayout = 0;

protected:
    void WMPaint(TMessage& msg) override;

private:
    TColor color1_ = clBlue;
    TColor color2_ = 0x808080;
};

class TIconPanel : public TPanel {
public:
    using TPanel::TPanel;

    /// Shown instead of the caption, unless it is empty.
    Image Icon;

protected:
    void WMPaint(TMessage& msg) override;
};

} // namespace qb::viewer
