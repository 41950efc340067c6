#include "platform/windows/Font.h"

#include "platform/windows/qt/QtDrawing.h"

#include <QFontMetrics>
#include <QStringList>

namespace qb {

QFont ToQFont(const Font& font)
{
    // Windows are laid out in pixels for 96 of them to the inch, and Qt scales text and windows alike.
    constexpr int DialogPoints = 9;
    const int points = font.Size > 0 ? font.Size : DialogPoints;

    QFont result;
    QStringList families{"Liberation Sans", "Arimo", "Nimbus Sans"};
    if (!font.Name.empty())
        families.prepend(ToQString(font.Name));
    result.setFamilies(families);
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(qRound(points * 96 / 72.0));
    result.setBold(font.Bold);
    result.setUnderline(font.Underline);
    return result;
}

Size MeasureText(const Font& font, std::string_view text, int wrapWidth)
{
    const QRect room(0, 0, wrapWidth, 0);
    const int flags = wrapWidth > 0 ? Qt::TextWordWrap : 0;
    return FromQt(QFontMetrics(ToQFont(font)).boundingRect(room, flags, ToQLines(text)).size());
}

} // namespace qb
