// A panel that is filled with a gradient between two colours. Its children sit on the gradient.
#pragma once

#include "platform/windows/Gradient.h"

#include <QWidget>

namespace qb::maker {

/// Only the first two have a painting of their own; the others look like gsHorizontal.
enum TGradientStyle : std::uint8_t { gsVertical, gsHorizontal, gsRectangle, gsElliptic, gsRombic };

/// Where a centred style would start. The linear ones do not depend on it.
enum TGradientLayout : std::uint8_t {
    glTopLeft,
    glTop,
    glTopRight,
    glLeft,
    glCenter,
    glRight,
    glBottomLeft,
    glBottom,
    glBottomRight,
};

class TGraPanel : public QWidget {
public:
    using QWidget::QWidget;

    /// At the left or top.
    void SetColor1(TColor color) { Change(color1_, color); }
    /// At the right or bottom.
    void SetColor2(TColor color) { Change(color2_, color); }
    void SetGradientStyle(TGradientStyle style) { Change(gradientStyle_, style); }
    void SetGradientLayout(TGradientLayout layout) { Change(gradientLayout_, layout); }

protected:
    void paintEvent(QPaintEvent*) override { GradientPaint(); }

private:
    template <typename Value>
    void Change(Value& property, Value value)
    {
        if (std::exchange(property, value) != value)
            update();
    }

    void GradientPaint();

    TColor color1_ = clBlue;
    TColor color2_ = clNavy;
    TGradientStyle gradientStyle_ = gsHorizontal;
    TGradientLayout gradientLayout_ = glTopLeft;
};

} // namespace qb::maker
