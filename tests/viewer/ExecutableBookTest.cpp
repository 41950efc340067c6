// How an executable book starts, looks and ends.
#include "common/text/Search.h"
#include "platform/system/Environment.h"
#include "platform/system/Resources.h"
#include "tests/support/SessionManager.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"
#include "tests/viewer/RunningBook.h"

#include <gmock/gmock.h>

#include <set>

namespace qb::test {
namespace {

using testing::HasSubstr;

TEST(ExecutableBook, ShowsItselfWhereverItLies)
{
    FixedOptions options;
    options.Extra.Url = "www.brand.example";
    options.Extra.Gif = ReadFile(QB_SOURCE_DIR "resources/generated/brand-globe.gif");
    const TempFolder folder;
    RunningBook book(WriteExecutable(folder / "My first book.exe",
                                     MakePackage({{"index.htm", Html("Home"), "Home"},
                                                  {"sub/a b%#é.htm", Html("Second"), "Second"},
                                                  {"untitled.htm", "no title"}},
                                                 options)));
    ASSERT_TRUE(book.Shows("Home"));

    std::set<std::size_t> looks;
    EXPECT_TRUE(WaitUntil([&] {
        const QImage window = PictureOf(book.Window);
        const QImage brand = window.copy(window.width() - 46, 28, 40, 25);
        looks.insert(qHashBits(brand.constBits(), brand.sizeInBytes()));
        return looks.size() > 3;
    }));
    book.Click(-25, 42);
    EXPECT_TRUE(WaitUntil([] { return ShellOpened() == "http://www.brand.example\n"; }));

    book.Click(60, 122);
    ASSERT_TRUE(book.Shows("Second"));
    book.Keys({"Down"});
    ASSERT_TRUE(book.Shows(""));

    EXPECT_EQ(book.Exit(), 0);
    EXPECT_EQ(ReadTree(folder.Path()).size(), 1U);
    EXPECT_EQ(ReadText(UserConfigFolder() + "registry.ini"), "");
}

TEST(ExecutableBook, EachWindowStyleGivesItsWindow)
{
    struct Case {
        TWindowInfo Style;
        int Width;
        bool Fixed;
    };
    const Case cases[] = {
        {{0, 1, 500, 400}, 800, false}, {{1, 1, 500, 400}, 1280, false}, {{2, 0, 500, 400}, 500, false},
        {{2, 1, 500, 400}, 500, true},  {{2, 0, 0, 0}, 800, false},
    };
    for (const auto& [style, width, fixed] : cases) {
        FixedOptions options;
        options.Options.WndStyle = style.WndStyle;
        options.Options.FixWindow = style.FixWindow != 0;
        options.Options.WndWidth = style.WndWidth;
        options.Options.WndHeight = style.WndHeight;
        const TempFolder folder;
        RunningBook book(WriteExecutable(folder / "book.exe", MakePackage({{"a.htm", Html("A")}}, options)));
        ASSERT_TRUE(book.Shows("A"));

        const ScreenArea area = AreaOf(book.Window);
        EXPECT_EQ(area.Width, width);
        EXPECT_LE(area.Y + area.Height, 1024 + 8) << "the status bar is off the screen";
        const std::string hints = test::Run({"xprop", "-id", std::to_string(book.Window), "WM_NORMAL_HINTS"});
        EXPECT_EQ(hints.find("maximum size: 500 by 400") != std::string::npos, fixed) << hints;
        EXPECT_EQ(book.Exit(), 0);
    }
}

TEST(ExecutableBook, ShowsTheIconThatIsWrittenOverItsOwn)
{
    constexpr std::size_t IconHeadSize = 22;
    constexpr std::size_t PaletteOffset = 40;
    constexpr QRgb Lime = 0xFF21FE03;

    FixedOptions options;
    options.Extra.AboutText = "About my book\r\nme@book.example\r\none\r\ntwo\r\nthree";
    const TempFolder folder;
    Bytes program =
        ReadFile(WriteExecutable(folder / "book.exe", MakePackage({{"a.htm", Html("A")}}, options)));

    // The maker goes by the first 24 bytes alone.
    const std::string_view image = AsText(ResourceData(ResourceType::Icon, 100)).substr(IconHeadSize);
    const std::ptrdiff_t offset = SearchBuffer(AsText(program), image.substr(0, 24), false);
    ASSERT_EQ(AsText(program).substr(offset, 2216), image);
    for (std::size_t color = 0; color < 256; ++color)
        std::ranges::copy(Bytes{0x03, 0xFE, 0x21}, &program[offset + PaletteOffset + 4 * color]);
    WriteFile(folder / "book.exe", program);

    RunningBook book(folder / "book.exe");
    ASSERT_TRUE(book.Shows("A"));
    EXPECT_THAT(test::Run({"xprop", "-id", std::to_string(book.Window), "32c", " $0+", "_NET_WM_ICON"}),
                HasSubstr(std::to_string(Lime)));

    book.Keys({"alt+h", "a"});
    const WindowId about = WaitForWindow("About my book");
    ASSERT_TRUE(about);
    EXPECT_TRUE(WaitUntil([&] { return ShowsColor(about, Lime); }));
    const ScreenArea box = AreaOf(about);
    ClickAt(box.X + 70, box.Y + 102);
    EXPECT_TRUE(WaitUntil([] { return ShellOpened() == "mailto:me@book.example\n"; }));
    ClickAt(box.X + 300, box.Y + 25);
    EXPECT_TRUE(WaitUntilGone("About my book"));
    EXPECT_EQ(book.Exit(), 0);
}

TEST(ExecutableBook, EndsAfterOneMessageWhenItCannotBeRead)
{
    const Bytes package = MakePackage({{"a.htm", Html("A")}});
    Bytes damaged = package;
    damaged[damaged.size() - TLZHeader::Size - 1] ^= 1;

    for (const ByteSpan appended :
         {ByteSpan(), ByteSpan(package).first(package.size() - 1), ByteSpan(damaged)}) {
        const TempFolder folder;
        RunningBook book(WriteExecutable(folder / "book.exe", appended));
        ASSERT_TRUE(Press(ViewerTitle, {"Return"}));
        EXPECT_EQ(book.Wait(), 0);
    }
}

TEST(ExecutableBook, ADamagedPageEndsItButKeepsTheBookmarks)
{
    Bytes package =
        MakePackage({{"a.htm", Html("A", "<a href=b.htm style='display:block;height:100vh'>b</a>")},
                     {"b.htm", "spoil me"}});
    package[SearchBuffer(AsText(package), "spoil me", true)] ^= 1;
    const TempFolder folder;
    RunningBook book(WriteExecutable(folder / "book.exe", package));
    ASSERT_TRUE(book.Shows("A"));

    ASSERT_TRUE(book.MenuKeys({"alt+e", "Up", "Right", "a"}));
    book.Click(-150, 200);
    ASSERT_TRUE(Press(ViewerTitle, {"Return"}));
    EXPECT_EQ(book.Wait(), 1);
    EXPECT_THAT(ReadText(UserDataFolder() + "QbkBookmark.ini"), HasSubstr("0=2;0;0;\n1=-1;-1;-1;\n"));
}

TEST(ExecutableBook, KeepsItsBookmarksWhateverEndsIt)
{
    struct Case {
        int Signal;
        bool DialogOpen;
    };
    FixedOptions options;
    options.Extra.AboutText = "About it";
    const TempFolder folder;
    const std::string path = WriteExecutable(
        folder / "book.exe", MakePackage({{"a.htm", Html("A")}, {"b.htm", Html("B")}}, options));
    for (const auto [signal, dialogOpen] :
         {Case{SIGTERM, false}, Case{SIGHUP, false}, Case{SIGINT, false}, Case{SIGTERM, true}}) {
        DeleteFile(UserDataFolder() + "QbkBookmark.ini");
        RunningBook book(path);
        ASSERT_TRUE(book.Shows("A"));
        ASSERT_TRUE(book.MenuKeys({"alt+e", "Up", "Right", "a"}));
        if (dialogOpen) {
            book.Keys({"alt+h", "a"});
            ASSERT_TRUE(WaitForWindow("About it"));
        }
        kill(book.Id(), signal);
        EXPECT_EQ(book.Wait(), 0) << strsignal(signal);
        EXPECT_THAT(ReadText(UserDataFolder() + "QbkBookmark.ini"), HasSubstr("0=2;0;0;\n1=-1;-1;-1;\n"))
            << strsignal(signal);
    }
}

TEST(ExecutableBook, KeepsItsBookmarksWhenTheSessionManagerEndsTheSession)
{
    FixedOptions options;
    options.Extra.AboutText = "About it";
    const TempFolder folder;
    const std::string path =
        WriteExecutable(folder / "book.exe", MakePackage({{"a.htm", Html("A")}}, options));
    for (const bool dialogOpen : {false, true}) {
        DeleteFile(UserDataFolder() + "QbkBookmark.ini");
        SessionManager manager;
        RunningBook book(path);
        ASSERT_TRUE(book.Shows("A"));
        ASSERT_TRUE(manager.WaitForClient());
        ASSERT_TRUE(book.MenuKeys({"alt+e", "Up", "Right", "a"}));
        if (dialogOpen) {
            book.Keys({"alt+h", "a"});
            ASSERT_TRUE(WaitForWindow("About it"));
        }

        EXPECT_TRUE(manager.EndSession());
        EXPECT_EQ(book.Wait(), 0);
        EXPECT_THAT(ReadText(UserDataFolder() + "QbkBookmark.ini"), HasSubstr("0=1;0;0;\n1=-1;-1;-1;\n"));
    }
}

TEST(ExecutableBook, TheRegistrationSwitchesDoNotOpenTheBook)
{
    const std::string registry = UserConfigFolder() + "registry.ini";
    EXPECT_EQ(Process({ViewerProgram, "/RegServer"}).Wait(), 0);
    EXPECT_THAT(ReadText(registry), HasSubstr(ViewerProgram));
    EXPECT_EQ(Process({ViewerProgram, "-unregserver"}).Wait(), 0);
    EXPECT_EQ(ReadText(registry), "");
}

} // namespace
} // namespace qb::test
