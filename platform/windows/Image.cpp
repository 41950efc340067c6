#include "platform/windows/Image.h"

#include "platform/windows/qt/QtDrawing.h"
#include "platform/windows/qt/QtImages.h"

#include <vector>

namespace qb {

Image::Image() : Image(QImage()) {}

Image::Image(QImage image) : image_(std::make_shared<const QImage>(std::move(image))) {}

Image Image::FromBitmapResource(int number)
{
    return Image(ResourceBitmap(number));
}

Image Image::FromIconResource(int number)
{
    constexpr QSize IconSize(32, 32);
    return Image(ResourceIcon(number).pixmap(IconSize, 1.0).toImage());
}

Image Image::FromPixels(const PixelBuffer& pixels)
{
    return Image(ToQImage(pixels));
}

bool Image::IsEmpty() const
{
    return image_->isNull();
}

int Image::Width() const
{
    return image_->width();
}

int Image::Height() const
{
    return image_->height();
}

void Image::ClearBackground(Point seed)
{
    if (!image_->valid(ToQt(seed)) || qAlpha(image_->pixel(ToQt(seed))) == 0)
        return;

    QImage image = image_->convertToFormat(QImage::Format_ARGB32);
    const QRgb background = image.pixel(ToQt(seed));
    std::vector<QPoint> open{ToQt(seed)};
    while (!open.empty()) {
        const QPoint point = open.back();
        open.pop_back();
        if (!image.valid(point) || image.pixel(point) != background)
            continue;
        image.setPixel(point, 0);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            open.push_back(point + step);
    }
    *this = Image(std::move(image));
}

} // namespace qb
