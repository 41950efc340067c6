#include "platform/windows/qt/QtImages.h"

#include "platform/system/Resources.h"
#include "platform/windows/qt/WindowPeer.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

namespace qb {
namespace {

QByteArrayView ViewOf(ByteSpan bytes)
{
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

/// In the order of SystemCursor.
constexpr Qt::CursorShape CursorShapes[] = {
    Qt::ArrowCursor,     Qt::CrossCursor,     Qt::IBeamCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor,
    Qt::SizeVerCursor,   Qt::SizeFDiagCursor, Qt::SizeHorCursor,   Qt::UpArrowCursor, Qt::WaitCursor,
    Qt::ForbiddenCursor, Qt::BusyCursor,      Qt::WhatsThisCursor,
};

} // namespace

QImage ToQImage(const PixelBuffer& picture)
{
    const auto* pixels = reinterpret_cast<const uchar*>(picture.Pixels.data());
    return QImage(pixels, picture.Width, picture.Height, QImage::Format_RGB32).copy();
}

QImage ResourceBitmap(int number)
{
    return QImage::fromData(ViewOf(ResourceData(ResourceType::Bitmap, number)), "png");
}

QIcon ResourceIcon(int number)
{
    return IconFromFile(ResourceData(ResourceType::Icon, number));
}

QIcon IconFromFile(ByteSpan file)
{
    QBuffer buffer;
    buffer.setData(ViewOf(file).toByteArray());
    QImageReader reader(&buffer, "ico");
    reader.setAutoDetectImageFormat(false);

    QIcon icon;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        if (const QImage image = reader.read(); !image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QCursor ToQCursor(const Cursor& cursor)
{
    // A cursor file is an icon file whose first directory entry holds the hot spot.
    constexpr std::size_t HotSpotOffset = 10;
    const ByteSpan file = ResourceData(ResourceType::Cursor, cursor.Resource);
    const QImage image = file.empty() ? QImage() : QImage::fromData(ViewOf(file), "ico");
    if (image.isNull())
        return CursorShapes[static_cast<int>(cursor.Shape)];
    return QCursor(QPixmap::fromImage(image), qFromLittleEndian<quint16>(&file[HotSpotOffset]),
                   qFromLittleEndian<quint16>(&file[HotSpotOffset + 2]));
}

} // namespace qb
