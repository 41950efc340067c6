#include "common/gif/Player.h"

#include "common/gif/Error.h"
#include "tests/gif/GifFile.h"

#include <gtest/gtest.h>

namespace qb::gif {
namespace {

class GifPlayer : public testing::Test {
protected:
    static constexpr int Stopped = 0;

    static GifFile Animation()
    {
        return GifFile(3, 2)
            .Image({0, 0, 2, 2}, Spelled("0000"))
            .Image({1, 0, 1, 1}, Spelled("1"))
            .Image({2, 1, 2, 2}, Spelled("2333")) // over the edge
            .Image({7, 0, 1, 1}, Spelled("3"));   // beyond it
    }

    std::string Tick()
    {
        EXPECT_TRUE(player.TimerTick(true));
        return Digits(player.Bitmap());
    }

    int timer = Stopped;
    Player player{{}, [this](bool enabled, int interval) { timer = enabled ? interval : Stopped; }};
};

TEST_F(GifPlayer, PaintsEachFrameOverThoseBefore)
{
    player.LoadFromStream(Animation().Trailer());
    EXPECT_EQ(Digits(player.Bitmap()), "00. 00.");
    for (const char* expected : {"01. 00.", "01. 002", "01. 002", "00. 002", "01. 002"})
        EXPECT_EQ(Tick(), expected);
    EXPECT_EQ(Digits(player.GetBitmap()), "00. 002");

    player.LoadFromStream(GifFile(2, 1).Image({1, 0, 1, 1}, Spelled("3")).Trailer());
    EXPECT_EQ(Digits(player.Bitmap()), ".3");
}

TEST_F(GifPlayer, ClampsFrameNumbers)
{
    player.LoadFromStream(
        GifFile(1, 1).Image({0, 0, 1, 1}, Spelled("1")).Image({0, 0, 1, 1}, Spelled("2")).Trailer());
    player.ShowFrame(9);
    EXPECT_EQ(Digits(player.Bitmap()), "2");
    player.ShowFrame(-9);
    EXPECT_EQ(Digits(player.Bitmap()), "1");
}

TEST_F(GifPlayer, EachFrameSetsItsInterval)
{
    const std::pair<int, int> cases[] = {{0, 100}, {40, 100}, {50, 50}, {100, 100}, {259, 250}, {1000, 300}};
    GifFile file(1, 1);
    for (const auto& [delay, interval] : cases)
        file.Delay(delay).Image({}, {End});
    player.SetAnimate(true);
    player.LoadFromStream(file.Trailer());
    for (const auto& [delay, interval] : cases) {
        EXPECT_EQ(timer, interval) << delay;
        Tick();
    }
}

TEST_F(GifPlayer, TimerRunsOnlyWhileAnimatingVisibleAndNotEmpty)
{
    player.SetAnimate(true);
    EXPECT_TRUE(player.IsEmpty());
    EXPECT_EQ(timer, Stopped);
    player.LoadFromStream(Animation().Trailer());
    EXPECT_EQ(timer, 100);

    EXPECT_FALSE(player.TimerTick(false));
    EXPECT_EQ(Digits(player.Bitmap()), "00. 00.");
    player.SetAnimate(true);
    EXPECT_EQ(timer, Stopped);
    player.ShowFrame(0);
    EXPECT_EQ(timer, 100);

    player.SetAnimate(false);
    EXPECT_EQ(timer, Stopped);
    player.SetAnimate(true);
    EXPECT_EQ(timer, 100);
    player.LoadFromStream({});
    EXPECT_TRUE(player.IsEmpty());
    EXPECT_EQ(timer, Stopped);
}

TEST_F(GifPlayer, PlaysWhatADamagedPictureHas)
{
    EXPECT_THROW(player.LoadFromStream(Animation().Raw("?").Trailer()), Error);
    EXPECT_EQ(Tick(), "00. 00.");
    EXPECT_EQ(Tick(), "01. 00.");
}

TEST_F(GifPlayer, DrawsNothingWithoutFrames)
{
    player.LoadFromStream(GifFile(3, 2).Trailer());
    EXPECT_FALSE(player.IsEmpty());
    EXPECT_EQ(Tick(), "");
}

} // namespace
} // namespace qb::gif
