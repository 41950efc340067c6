#include "common/gif/Error.h"
#include "common/gif/GIFData.h"
#include "tests/gif/GifFile.h"

#include <gmock/gmock.h>

namespace qb::gif {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

GifFile Dot()
{
    return GifFile(1, 1).Image({0, 0, 1, 1}, Spelled("1"));
}

Bytes Picture(const GifFile::Place& place, const Codes& codes)
{
    return GifFile(9, 9).Image(place, codes).Trailer();
}

/// As many pixels of colour 1 as it takes to fill the string table, then some codes more.
Codes FullTableThen(const Codes& more)
{
    Codes codes(1 + 4096 - End, 1);
    codes.front() = Clear;
    codes.insert(codes.end(), more.begin(), more.end());
    return codes;
}

GifFile Repeated(int count, const std::function<void(GifFile&)>& add)
{
    GifFile file(1, 1);
    for (int i = 0; i < count; ++i)
        add(file);
    return file;
}

TEST(GifDecoder, DecodesPixels)
{
    const struct {
        const char* Name;
        Bytes File;
        const char* Pixels;
    } cases[] = {
        {"strings", Picture({0, 0, 5, 2}, {Clear, 1, 2, 6, 7, 3, 8, End}), "12122 13122"},
        {"code not yet in the table", Picture({0, 0, 6, 1}, {Clear, 3, 6, 7, End}), "333333"},
        {"two clear codes", Picture({0, 0, 2, 1}, {Clear, Clear, 1, 2, End}), "12"},
        {"unknown code after a clear", Picture({0, 0, 2, 1}, {Clear, 7, 2, End}), "02"},
        {"end after a full table", Picture({0, 0, 2, 1}, FullTableThen({End})), "11"},
        {"clear after a full table", Picture({0, 0, 2, 1}, FullTableThen({Clear, 2, End})), "11"},
        {"too few pixels", Picture({0, 0, 2, 2}, Spelled("123")), "12 3."},
        {"too many pixels", Picture({0, 0, 2, 1}, {Clear, 1, 6, 7, End}), "11"},
        {"no width", Picture({0, 0, 0, 1}, Spelled("12")), ""},
        {"interlaced", Picture({0, 0, 1, 9, GifFile::Interlaced}, Spelled("0012233331")),
         "0 3 2 3 1 3 2 3 0"},
        {"interlaced and low", Picture({0, 0, 1, 3, GifFile::Interlaced}, Spelled("0123")), "0 2 1"},
        {"local table", Picture({0, 0, 4, 1, 0, "abcd"}, Spelled("3210")), "dcba"},
        {"index outside the table", Picture({0, 0, 4, 1, 0, "ab"}, Spelled("0123")), "ab##"},
        {"no table", GifFile(2, 1, "").Image({0, 0, 2, 1}, Spelled("01")).Trailer(), "##"},
    };
    for (const auto& c : cases) {
        TGIFData data(c.File);
        ASSERT_EQ(data.FrameCount(), 1) << c.Name;
        EXPECT_EQ(Digits(data.FrameBitmap(0)), c.Pixels) << c.Name;
    }
}

TEST(GifDecoder, RefusesDamageAndKeepsTheFramesBeforeIt)
{
    constexpr const char* TooLarge = "GIF picture too large";
    const auto second = [](const GifFile::Place& place, const Codes& codes) {
        return Dot().Image(place, codes);
    };
    const struct {
        GifFile File;
        const char* Message;
        int Frames;
    } cases[] = {
        {Dot().Raw("\x0A"), "Invalid GIF seperator: $A", 1},
        {second({0, 0, 1, 1, 0, "", 1}, {}), "Invalid LZW Code Size: 1", 1},
        {second({0, 0, 1, 1, 0, "", 10}, {}), "Invalid LZW Code Size: 10", 1},
        {second({0, 0, 1, 1}, {Clear, End}), "Invalid stream format", 1},
        {second({0, 0, 1, 1}, {Clear, 1, 7, End}), "Invalid stream format", 1},
        {second({0, 0, 1, 1}, FullTableThen({1, End})), "Code size overflow", 1},
        {GifFile(65535, 65535), TooLarge, 0},
        {second({0, 0, 1, MaxSide + 1}, {End}), TooLarge, 1},
        {Repeated(5,
                  [](GifFile& f) {
                      f.Image({0, 0, MaxSide, MaxSide}, {End});
                  }),
         TooLarge, 4},
        {Repeated(MaxFrames + 1, [](GifFile& f) { f.Image({}, {End}); }), TooLarge, MaxFrames},
        {Repeated(MaxExtensions + 1, [](GifFile& f) { f.Delay(1); }), TooLarge, 0},
        {Repeated(MaxTexts + 1, [](GifFile& f) { f.Text("x", 0, 0).Image({}, {End}); }), TooLarge, MaxTexts},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        TGIFData data(c.File.Trailer());
        EXPECT_THAT([&] { data.FrameCount(); }, ThrowsMessage<Error>(StrEq(c.Message)));
        EXPECT_EQ(data.FrameCount(), c.Frames);
    }
}

TEST(GifDecoder, StopsWhereverTheDataEnds)
{
    const Bytes file =
        Dot().Delay(70).Text("x", 0, 1).Image({0, 0, 8, 1, 0, "abcd"}, Spelled("01230123")).Trailer();
    std::vector<std::string> states;
    for (std::size_t size = 0; size <= file.size(); ++size) {
        TGIFData data(ByteSpan(file).first(size));
        const int count = data.FrameCount();
        const std::string state = count == 0 ? "none" : Digits(data.FrameBitmap(count - 1));
        if (states.empty() || states.back() != state)
            states.push_back(state);
    }
    EXPECT_THAT(states, ElementsAre("none", ".", "1", "........", "a.......", "ab......", "abcd....",
                                    "abcda...", "abcdab..", "abcdabcd"));
}

TEST(GifDecoder, ExtensionsBelongToTheNextImageOnly)
{
    GifFile file(1, 1);
    file.Raw("!\xFF\x0B"
             "APPLICAT1.0")
        .SubBlocks(",;!")
        .Raw("!\x77")
        .SubBlocks(std::string(300, ','));
    file.Delay(109).Image({3, 4, 1, 1}, Spelled("1")).Image({}, {End}).Delay(450).Image({}, {End});
    file.Raw("!\xF9\x06\0\x50\0\0;;\0"sv).Image({}, {End}); // two bytes too long
    TGIFData data(file.Raw("!\xFE").SubBlocks("a closing comment").Trailer());

    ASSERT_EQ(data.FrameCount(), 4);
    EXPECT_EQ(data.FrameDescriptor(0).Left, 3);
    EXPECT_EQ(data.FrameDescriptor(0).Top, 4);
    EXPECT_THAT((std::array{data.FrameDelay(0), data.FrameDelay(1), data.FrameDelay(2), data.FrameDelay(3)}),
                ElementsAre(10, 0, 30, 8));
    EXPECT_THAT([&] { data.FrameBitmap(5); }, ThrowsMessage<Error>(StrEq("Invalid frame number 5 (0..3)")));
}

TEST(GifDecoder, PaintsTextsAndShowsAFewOfTheirErrorsAfterwards)
{
    GifFile file(1, 1);
    file.Text("bad", 4, 0).Text(std::string(255, 'a') + "second string", 1, 2).Text("", 0, 0);
    for (int background = 5; background < 50; ++background)
        file.Text("bad", 0, background);
    file.Image({0, 0, 1, 1}, Spelled("3")).Image({}, {End});

    std::vector<TextBox> boxes;
    std::vector<std::string> errors;
    TGIFData data(file.Trailer(), {.PaintText =
                                       [&](PixelBuffer& frame, const TextBox& box) {
                                           EXPECT_EQ(Digits(frame), "3");
                                           boxes.push_back(box);
                                       },
                                   .ShowError =
                                       [&](const std::string& message) {
                                           EXPECT_EQ(data.FrameCount(), 2);
                                           errors.push_back(message);
                                       }});
    data.FrameCount();

    ASSERT_EQ(boxes.size(), 1U);
    const TextBox& box = boxes.front();
    EXPECT_EQ(box.Text, std::string(255, 'a'));
    EXPECT_THAT((std::array{box.Left, box.Top, box.Width, box.Height, box.LineHeight}),
                ElementsAre(1, 2, 3, 4, 6));
    EXPECT_EQ(box.Color, MakePixel(1, 2, '1'));
    EXPECT_EQ(box.Background, MakePixel(1, 2, '2'));
    EXPECT_THAT(errors, ElementsAre("List index out of bounds (4)", "List index out of bounds (5)",
                                    "List index out of bounds (6)"));
}

} // namespace
} // namespace qb::gif
