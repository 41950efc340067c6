#include "platform/windows/PixelText.h"

#include "tests/support/Widgets.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qb {
namespace {

constexpr Pixel Red = MakePixel(255, 0, 0);
constexpr Pixel Blue = MakePixel(0, 0, 255);

TEST(PixelText, PaintsOneLineOnItsBackgroundWithinTheBox)
{
    test::NeedQtApplication();
    PixelBuffer picture(60, 60);
    PaintText(picture, {.Text = "HHHHHHHHHHHH",
                        .Left = 5,
                        .Top = 10,
                        .Width = 40,
                        .Height = 45,
                        .LineHeight = 30,
                        .Color = Red,
                        .Background = Blue});

    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x)
            ASSERT_EQ(picture.Row(y)[x] != WhitePixel, x >= 5 && x < 45 && y >= 10 && y < 40)
                << x << "," << y;
    }
    EXPECT_GT(std::ranges::count(picture.Pixels, Red), 20);
    EXPECT_GT(std::ranges::count(picture.Pixels, Blue), 20);
}

} // namespace
} // namespace qb
