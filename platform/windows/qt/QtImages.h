// The layer's pictures as Qt objects, for code that builds its windows with Qt itself.
#pragma once

#include "platform/system/Bytes.h"
#include "platform/system/Pixels.h"
#include "platform/windows/Gradient.h"

#include <QColor>
#include <QIcon>
#include <QImage>

namespace qb {

QColor ToQColor(TColor color);
/// A copy of the pixels.
QImage ToQImage(const PixelBuffer& picture);

/// Null when the program has no such resource.
QImage ResourceBitmap(int number);
QIcon ResourceIcon(int number);
/// The pictures of an icon file; null when it cannot be read.
QIcon IconFromFile(ByteSpan file);

/// The picture at an index of the system's icon list.
QIcon SystemIcon(int index);

} // namespace qb
