// The maker started in browser mode, as a process of its own.
#include "common/package/Bookmarks.h"
#include "platform/system/Text.h"
#include "tests/support/Books.h"
#include "tests/support/Desktop.h"
#include "tests/support/Files.h"
#include "tests/support/Ports.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

namespace qb::test {
namespace {

class BrowserProgram : public testing::Test {
protected:
    // A copy, since the program keeps its settings beside itself.
    BrowserProgram()
    {
        test::Run({"cp", QB_BIN_DIR "quillbinder", QB_BIN_DIR "libquillbinder-reader.so", Home.Path()});
    }

    /// Gives the keyboard to the window, once it is there.
    static bool Use(std::string_view caption)
    {
        const WindowId window = WaitForWindow(caption);
        if (window)
            Activate(window);
        return window != 0;
    }

    TempHome Home;
    const std::string Program = Home / "quillbinder";
    const std::vector<Page> Book{{"index.htm", Html("Home")}, {"b.htm", "b"}};
};

TEST_F(BrowserProgram, OpensAPackageByARelativePathAndKeepsItsBookmarksUnderTheFullOne)
{
    const std::string path = WritePackage(Home / "my book.qbk", Book);
    Process maker({Program, "-v", "my book.qbk"}, Home.Path());
    ASSERT_TRUE(Use("Quillbinder V1.5  --  Home"));
    PressKeys({"alt+F4"});
    EXPECT_EQ(maker.Wait(), 0);
    EXPECT_TRUE(BookmarkFile().Read().HasSection(StringDigestText(path)));
}

TEST_F(BrowserProgram, OpensABookThatStandsBeforeTheSwitch)
{
    const std::string path = WritePackage(Home / "my book.qbk", Book);
    for (const char* browse : {"-v", "/V"}) {
        Process maker({Program, "my book.qbk", browse}, Home.Path());
        ASSERT_TRUE(Use("Quillbinder V1.5  --  Home")) << browse;
        PressKeys({"alt+F4"});
        EXPECT_EQ(maker.Wait(), 0);
    }
    EXPECT_TRUE(BookmarkFile().Read().HasSection(StringDigestText(path)));
}

TEST_F(BrowserProgram, OpensAProtectedBookThatHasAProgramInFrontOfIt)
{
    const Bytes package = MakePackage(Book, FixedOptions().Protect("key"));
    Process maker({Program, "/V", WriteExecutable(Home / "book.exe", package)});
    ASSERT_TRUE(Use("Password Requirement!"));
    PressKeys({"k", "e", "y", "Return"});
    ASSERT_TRUE(Use("Quillbinder V1.5  --  Home"));
    PressKeys({"alt+F4"});
    EXPECT_EQ(maker.Wait(), 0);
}

TEST_F(BrowserProgram, OpensNoDeveloperToolsWhateverTheEnvironmentOrTheCommandLineSays)
{
    const std::string path = WritePackage(Home / "book.qbk", Book);
    for (const auto& [variable, value] : DeveloperToolsRequests()) {
        const int port = FreePort();
        const std::string text = ReplaceAll(value, "PORT", std::to_string(port));
        if (variable)
            setenv(variable, text.c_str(), 1);
        Process maker(variable ? Command{Program, "-v", path} : Command{Program, path, "-v", text});
        if (variable)
            unsetenv(variable);
        ASSERT_TRUE(Use("Quillbinder V1.5  --  Home")) << text;
        EXPECT_FALSE(Listens(port)) << text;
        PressKeys({"alt+F4"});
        EXPECT_EQ(maker.Wait(), 0);
    }
}

TEST_F(BrowserProgram, ShowsTheWelcomePageWithoutABook)
{
    Process maker({Program, "/v"});
    ASSERT_TRUE(Use("Quillbinder V1.5"));
    // Without a book the keys are the engine's own.
    const ScreenArea window = AreaOf(FindWindow("Quillbinder V1.5"));
    EXPECT_TRUE(WaitUntil([&] {
        ClickAt(window.X + 5, window.Y + window.Height / 2);
        PressKeys({"ctrl+a", "ctrl+c"});
        return ClipboardText().find("Quick Tutorial") != std::string::npos;
    }));
    PressKeys({"alt+F4"});
    EXPECT_EQ(maker.Wait(), 0);
}

} // namespace
} // namespace qb::test
