#include "maker/BitmapRgn.h"

#include <QWidget>

namespace qb::maker {

QRegion TBitmapRgn::CreateRegion() const
{
    QRegion region;
    for (int x = 0; x < Mask.width(); ++x) {
        int top = 0; // of the run of opaque pixels that ends above y
        for (int y = 0; y <= Mask.height(); ++y) {
            if (y < Mask.height() && Mask.pixel(x, y) != TransparentColor)
                continue;
            if (y > top)
                region += QRect(x, top, 1, y - top);
            top = y + 1;
        }
    }
    return region;
}

void TBitmapRgn::Apply()
{
    if (!window_ || Mask.isNull())
        return;
    if (const QRegion region = CreateRegion(); !region.isEmpty()) {
        window_->setMask(region);
        window_->resize(Mask.size());
    }
    Mask = {};
}

} // namespace qb::maker
