#include "maker/browser/GraPanel.h"

#include "platform/windows/qt/QtImages.h"

#include <QPainter>

namespace qb::maker {

void TGraPanel::GradientPaint()
{
    const bool vertical = gradientStyle_ == gsVertical;
    const int count = vertical ? height() : width();

    // One pixel thick, and stretched over the panel in a single step.
    QImage strip(vertical ? QSize(1, count) : QSize(count, 1), QImage::Format_RGB32);
    for (int i = 0; const TColor step : GradientSteps(color1_, color2_, count)) {
        strip.setPixelColor(vertical ? QPoint(0, i) : QPoint(i, 0), ToQColor(step));
        ++i;
    }
    QPainter(this).drawImage(rect(), strip);
}

} // namespace qb::maker
