#include "platform/windows/PixelText.h"

#include "platform/windows/qt/QtDrawing.h"
#include "platform/windows/qt/QtText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace qb {
namespace {

QFont FontOfLineHeight(int height)
{
    QFont font = ToQFont({});
    if (height > 0) {
        // A font's size is that of its letters, which is less than that of its line.
        font.setPixelSize(height);
        font.setPixelSize(std::max(1, height * height / std::max(1, QFontMetrics(font).height())));
    }
    return font;
}

} // namespace

void PaintText(PixelBuffer& picture, const TextBox& box)
{
    if (picture.Pixels.empty())
        return;

    QImage image(reinterpret_cast<uchar*>(picture.Pixels.data()), picture.Width, picture.Height,
                 QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setClipRect(box.Left, box.Top, box.Width, box.Height);
    painter.setFont(FontOfLineHeight(box.LineHeight));
    painter.setPen(QColor(box.Color));

    const QString text = ToQString(box.Text);
    const QFontMetrics metrics = painter.fontMetrics();
    if (box.Background) {
        const int height = box.LineHeight > 0 ? box.LineHeight : metrics.height();
        painter.fillRect(box.Left, box.Top, metrics.horizontalAdvance(text), height, QColor(*box.Background));
    }
    painter.drawText(box.Left, box.Top + metrics.ascent(), text);
}

} // namespace qb
