// The artwork has the sizes and formats that the programs count on.
#include "common/gif/Player.h"
#include "platform/system/Resources.h"
#include "platform/windows/qt/QtImages.h"
#include "tests/support/Widgets.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(Artwork, StripsHaveTheirImagesAndATransparentCorner)
{
    const struct {
        int Number, Side, Count;
    } strips[] = {{97, 32, 11},   {1001, 32, 8},  {1002, 16, 3}, {1003, 16, 1}, {1004, 18, 8}, {1005, 16, 10},
                  {1006, 24, 11}, {1007, 16, 11}, {1008, 16, 4}, {1009, 32, 3}, {1010, 16, 3}};
    for (const auto& [number, side, count] : strips) {
        const QImage strip = ResourceBitmap(number);
        ASSERT_EQ(strip.size(), QSize(side * count, side)) << number;
        EXPECT_EQ(qAlpha(strip.pixel(0, 0)), 0) << number;
    }
    EXPECT_EQ(qAlpha(ResourceBitmap(97).pixel(1, 1)), 0); // where the viewer's toolbar looks
}

TEST(Artwork, SplashHasAHardEdge)
{
    const QImage splash = ResourceBitmap(9000);
    ASSERT_EQ(splash.size(), QSize(206, 152));
    for (int y = 0; y < splash.height(); ++y) {
        for (int x = 0; x < splash.width(); ++x)
            ASSERT_EQ(qAlpha(splash.pixel(x, y)), splash.pixel(x, y) == splash.pixel(0, 0) ? 0 : 255)
                << x << "," << y;
    }
}

TEST(Artwork, BookIconHasTheHeaderThatTheMakerLooksFor)
{
    const ByteSpan file = ResourceData(ResourceType::RcData, 101);
    ASSERT_EQ(file.size(), 2238U);
    EXPECT_EQ(ToBytes(file.first(6)), (Bytes{0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(ToBytes(file.subspan(6, 16)), (Bytes{32, 32, 0, 0, 0, 0, 0, 0, 0xA8, 8, 0, 0, 22, 0, 0, 0}));
    EXPECT_EQ(ToBytes(file.subspan(22, 24)),
              (Bytes{40, 0, 0, 0, 32, 0, 0, 0, 64, 0, 0, 0, 1, 0, 8, 0, 0, 0, 0, 0, 0x80, 4, 0, 0}));
}

TEST(Artwork, IconsAndCursorCanBeRead)
{
    test::NeedQtApplication();
    EXPECT_EQ(IconFromFile(ResourceData(ResourceType::RcData, 101)).availableSizes(), QList{QSize(32, 32)});
    EXPECT_EQ(ResourceIcon(101).availableSizes().size(), 6);
    const QImage hand = QImage::fromData(QByteArrayView(ResourceData(ResourceType::Cursor, 101)), "ico");
    ASSERT_EQ(hand.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(hand.pixel(9, 2)), 255); // the hot spot
    EXPECT_EQ(qAlpha(hand.pixel(0, 0)), 0);
}

// Also holds our decoder against another, on files that a real encoder wrote.
TEST(Artwork, BrandsPlayAsTheyDoInQt)
{
    for (int number = 4001; number <= 4005; ++number) {
        const ByteSpan file = ResourceData(ResourceType::RcData, number);
        ASSERT_TRUE(AsText(file).starts_with("GIF89a")) << number;
        QBuffer buffer;
        buffer.setData(QByteArrayView(file).toByteArray());
        QImageReader reader(&buffer, "gif");
        EXPECT_EQ(reader.size(), QSize(gif::DefaultWidth, gif::DefaultHeight));

        gif::Player player;
        player.LoadFromStream(file);
        ASSERT_EQ(player.FrameCount(), reader.imageCount()) << number;
        for (int frame = 0; frame < player.FrameCount(); ++frame, player.TimerTick(true))
            ASSERT_EQ(ToQImage(player.Bitmap()), reader.read()) << number << ", frame " << frame;
    }
}

} // namespace
} // namespace qb
