// The layer's geometry and fonts as Qt's.
#pragma once

#include "platform/windows/Font.h"
#include "platform/windows/qt/QtText.h"

#include <QFont>
#include <QRect>

namespace qb {

inline QPoint ToQt(Point point)
{
    return {point.X, point.Y};
}

inline QRect ToQt(const Rect& rect)
{
    return {rect.Left, rect.Top, rect.Width(), rect.Height()};
}

inline Point FromQt(QPoint point)
{
    return {point.x(), point.y()};
}

inline Size FromQt(QSize size)
{
    return {size.width(), size.height()};
}

QFont ToQFont(const Font& font);

/// For painting, where a CR would show as a blank.
inline QString ToQLines(std::string_view text)
{
    return ToQString(text).replace("\r\n", "\n");
}

} // namespace qb
