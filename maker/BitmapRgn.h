// Gives a window the outline of a picture.
#pragma once

#include <QImage>
#include <QRegion>

namespace qb::maker {

class TBitmapRgn {
public:
    /// `owner` is the window to shape, and may be null.
    explicit TBitmapRgn(QWidget* owner) : window_(owner) {}

    QImage Mask;
    /// Pixels of exactly this colour lie outside the region.
    QRgb TransparentColor = 0;

    QRegion CreateRegion() const;
    /// Gives the window the region and the mask's size, and uses the mask up.
    void Apply();

private:
    QWidget* window_;
};

} // namespace qb::maker
