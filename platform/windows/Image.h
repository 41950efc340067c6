// A picture in memory. Copies are cheap.
#pragma once

#include "platform/system/Pixels.h"
#include "platform/windows/Geometry.h"

#include <memory>

class QImage;

namespace qb {

class Image {
public:
    Image();

    // The program's own pictures; empty when there is no such resource.
    static Image FromBitmapResource(int number);
    static Image FromIconResource(int number);
    static Image FromPixels(const PixelBuffer& pixels);

    bool IsEmpty() const;
    int Width() const;
    int Height() const;

    /// Lets what lies behind the picture show through the area of one colour around `seed`.
    void ClearBackground(Point seed);

    /// For the layer's own code.
    const QImage& Native() const { return *image_; }

private:
    explicit Image(QImage image);

    std::shared_ptr<const QImage> image_;
};

} // namespace qb
