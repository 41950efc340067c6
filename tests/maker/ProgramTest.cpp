// The real programs as processes, worked from the keyboard, in a copy of the folder that the build leaves.
#include "common/text/Consts.h"
#include "platform/system/Folder.h"
#include "tests/gif/GifFile.h"
#include "tests/maker/Sites.h"
#include "tests/support/Desktop.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"
#include "tests/tools/LoopbackProxy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

namespace qb::test {
namespace {

using maker::AppTitle;

const std::string BookCaption = CaptionForPage(ViewerTitle, "Home");
const std::string BrowserCaption = CaptionForPage(AppTitle, "Home");

/// Both progress windows are named after the file that they are working on.
bool ProgressIsShown()
{
    return !Xdotool({"search", "--onlyvisible", "--name", "page.htm$"}).empty();
}

struct MakerProcess : testing::Test {
    MakerProcess()
    {
        for (const std::string name : {"quillbinder", "libquillbinder-reader.so"})
            std::filesystem::copy(QB_BIN_DIR + name, Bin / name);
        WriteTree(Site.Path(), SmallSite());
    }

    void Start(const std::optional<std::string>& folder = {})
    {
        Command command{Bin / "quillbinder"};
        if (folder)
            command.push_back(*folder);
        Maker.emplace(command, Out.Path());
        MainWindow = WaitForMainWindow(AppTitle);
        ASSERT_NE(MainWindow, 0U);
    }

    /// A command does nothing while a scan or a compile is running.
    void PressUntil(const std::string& key, const std::function<bool()>& condition) const
    {
        Activate(MainWindow);
        ASSERT_TRUE(WaitUntil([&] { return condition() || (PressKeys({key}), false); }));
    }

    static void Enter(std::string_view dialog, const std::string& name)
    {
        const WindowId window = WaitForWindow(dialog);
        ASSERT_NE(window, 0U) << dialog;
        Activate(window);
        TypeText(name);
        PressKeys({"Return"});
        ASSERT_TRUE(WaitUntilGone(dialog));
    }

    void CompileAs(const std::string& name) const
    {
        PressUntil("F7", [] { return FindWindow("Save As") != 0; });
        Enter("Save As", name);
        ASSERT_TRUE(WaitUntil([this] { return !HasTemporaryPackage(Bin.Path()); }));
    }

    void Press(const Command& keys) const
    {
        Activate(MainWindow);
        PressKeys(keys);
    }

    static void ExpectAndClose(const std::string& caption)
    {
        const WindowId window = WaitForWindow(caption);
        ASSERT_NE(window, 0U) << caption;
        Activate(window);
        PressKeys({"alt+F4"});
        ASSERT_TRUE(WaitUntilGone(caption));
    }

    void ExpectBookToRun(const std::string& name) const
    {
        EXPECT_EQ(OpenedBook(Out / name).Pages(), SmallSite());
        Process book({Out / name});
        ExpectAndClose(BookCaption);
        EXPECT_EQ(book.Wait(), 0);
    }

    void ExpectCleanExit()
    {
        Press({"alt+F4"});
        EXPECT_EQ(Maker->Wait(), 0);
        EXPECT_FALSE(HasTemporaryPackage(Bin.Path()));
        EXPECT_TRUE(FileExists(Bin / "Default.lng"));
    }

    TempFolder Bin;
    TempFolder Site;
    TempFolder Out;
    std::optional<Process> Maker;
    WindowId MainWindow = 0;
};

TEST_F(MakerProcess, FolderBecomesABookThatRuns)
{
    Start(Site.Path());
    CompileAs("my book");
    Press({"F8"});
    ExpectAndClose(BookCaption);
    ExpectCleanExit();

    std::filesystem::remove_all(Site.Path());
    std::filesystem::remove_all(Bin.Path());
    ExpectBookToRun("my book.exe");
}

TEST_F(MakerProcess, PackageOpensInTheBrowserAndConvertsToABookThatRuns)
{
    WriteText(Bin / "quillbinder.ini", "[Option]\nOutputType=0\n");
    Start(Site.Path());
    CompileAs("my book");
    EXPECT_EQ(OpenedBook(Out / "my book.qbk").Pages(), SmallSite());
    Press({"F8"});
    ExpectAndClose(BrowserCaption);

    Press({"alt+t", "e"});
    Enter("Open", "my book.qbk");
    Enter("Save As", "converted");
    ASSERT_TRUE(WaitUntil([this] { return FileExists(Out / "converted.exe"); }));
    ExpectBookToRun("converted.exe");
    Press({"F8"});
    ExpectAndClose(BookCaption);
    ExpectCleanExit();
}

TEST_F(MakerProcess, ChosenIconBrandAndAboutTextAppearInTheBook)
{
    constexpr std::size_t PaletteOffset = 62;
    constexpr QRgb IconColor = 0xFF21FE03;
    constexpr QRgb BrandColor = 0xFF010230;
    Bytes icon = ReadFile(QB_SOURCE_DIR "resources/generated/book.ico");
    for (std::size_t color = 0; color < 256; ++color)
        std::ranges::copy(Bytes{0x03, 0xFE, 0x21}, &icon[PaletteOffset + 4 * color]);
    WriteFile(Out / "own.ico", icon);
    WriteFile(Out / "own.gif", gif::GifFile(2, 1).Image({0, 0, 2, 1}, gif::Spelled("00")).Trailer());
    // A remembered file is the last entry of its list.
    WriteText(Bin / "quillbinder.ini",
              "[Path]\nIconName=" + Out / "own.ico" + "\nBrandName=" + Out / "own.gif");

    Start(Site.Path());
    PressUntil("ctrl+o", [] { return FindWindow("Option") != 0; });
    Activate(FindWindow("Option"));
    // From the page list: the Icon page's list, the Brand page's list, the About Box page's memo.
    PressKeys({"End", "Up", "Up", "Tab", "Tab", "Tab", "End", "shift+Tab", "shift+Tab", "shift+Tab"});
    PressKeys(
        {"Down", "Tab", "Tab", "Tab", "Tab", "End", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab"});
    PressKeys({"Down", "Tab", "ctrl+a"});
    TypeText("About my book");
    ExpectAndClose("Option");
    CompileAs("book");
    ExpectCleanExit();

    const Process book({Out / "book.exe"});
    const WindowId window = WaitForWindow(BookCaption);
    ASSERT_NE(window, 0U);
    EXPECT_TRUE(WaitUntil([&] { return ShowsColor(window, BrandColor); }));
    Activate(window);
    PressKeys({"alt+h", "a"});
    const WindowId about = WaitForWindow("About my book");
    ASSERT_NE(about, 0U);
    EXPECT_TRUE(WaitUntil([&] { return ShowsColor(about, IconColor); }));
}

TEST_F(MakerProcess, EndsCleanlyInTheMiddleOfAScan)
{
    Start(WriteLargeSite(Out / "endless", 9));
    ASSERT_TRUE(WaitUntil(ProgressIsShown));
    ExpectCleanExit();
}

TEST_F(MakerProcess, EndsCleanlyInTheMiddleOfACompile)
{
    // Quick to scan, but minutes to compile: random text of few letters is the slowest to compress.
    std::string page(150'000, ' ');
    std::ranges::generate(page, [random = std::mt19937()]() mutable { return "acgt"[random() % 4]; });
    Start(WriteLargeSite(Out / "large", 3, page));
    PressUntil("F7", [this] { return HasTemporaryPackage(Bin.Path()); });
    ASSERT_TRUE(WaitUntil(ProgressIsShown));
    ExpectCleanExit();
}

TEST_F(MakerProcess, EndsCleanlyWhileAnUpdateCheckWaits)
{
    LoopbackProxy server;
    Start();
    Press({"alt+h", "u"});
    ASSERT_TRUE(server.WaitForRequest());
    ExpectCleanExit();
    EXPECT_TRUE(server.WaitForHangUp());
}

TEST_F(MakerProcess, KeepsItsRecentFolderWhateverEndsIt)
{
    struct Case {
        int Signal;
        bool OptionsOpen;
    };
    for (const auto [signal, optionsOpen] : {Case{SIGTERM, false}, Case{SIGTERM, true}, Case{SIGINT, true}}) {
        DeleteFile(Bin / "quillbinder.ini");
        Start(Site.Path());
        // Once the options open, the scan is over.
        PressUntil("ctrl+o", [] { return FindWindow("Option") != 0; });
        if (!optionsOpen)
            ExpectAndClose("Option");
        kill(Maker->Id(), signal);
        EXPECT_EQ(Maker->Wait(), 0) << strsignal(signal);
        EXPECT_NE(ReadText(Bin / "quillbinder.ini").find("[Recent]\n0=" + Site.Path()), std::string::npos)
            << strsignal(signal);
        EXPECT_TRUE(FileExists(Bin / "Default.lng"));
    }
}

TEST_F(MakerProcess, WorksWithoutWritableSettings)
{
    CreateFolders(Bin / "quillbinder.ini");
    CreateFolders(Bin / "Default.lng");
    Start(Site.Path());
    CompileAs("book");
    EXPECT_EQ(OpenedBook(Out / "book.exe").Pages(), SmallSite());

    Press({"alt+F4"});
    std::set<WindowId> boxes;
    WaitUntil([&] {
        // A box has the main window's caption, so it is known by taking the keyboard.
        const WindowId window = std::strtoul(Xdotool({"getwindowfocus"}).c_str(), nullptr, 10);
        if (window > 1 && window != MainWindow &&
            Xdotool({"getwindowname", std::to_string(window)}).starts_with(AppTitle) &&
            boxes.insert(window).second)
            PressKeys({"Return"});
        return !Maker->Running();
    });
    EXPECT_EQ(Maker->Wait(), 0);
    EXPECT_EQ(boxes.size(), 2U);
}

TEST_F(MakerProcess, RegistrationSwitchEndsTheProgram)
{
    EXPECT_EQ(Process({Bin / "quillbinder", "/RegServer"}).Wait(), 0);
    EXPECT_FALSE(FileExists(Bin / "quillbinder.ini"));
}

} // namespace
} // namespace qb::test
