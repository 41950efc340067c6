// Bookmarks in the book browser's menus and in their file.
#include "tests/browser/ViewFixture.h"

namespace qb::test {
namespace {

class BrowserBookmarks : public ViewFixture {
protected:
    /// The digits of the enabled slots, which both menus must agree on.
    std::string Used()
    {
        std::string used;
        for (int slot = 0; slot < 10; ++slot) {
            const bool enabled = Get<QMenu>("mmBookmark").actions().at(slot + 3)->isEnabled();
            EXPECT_EQ(Get<QMenu>("pmBookmark").actions().at(slot + 3)->isEnabled(), enabled);
            if (enabled)
                used += std::to_string(slot);
        }
        EXPECT_EQ(Enabled("mmDeleteBookmarks"), !used.empty());
        EXPECT_EQ(Enabled("pmDeleteBookmarks"), !used.empty());
        return used;
    }

    static std::string Stored(const std::string& book, const char* slot)
    {
        return BookmarkFile().Read().ReadString(StringDigestText(book), slot);
    }

    void ScrollTo(int top)
    {
        Value("scrollTo(0, " + std::to_string(top) + ")");
        ASSERT_TRUE(WaitUntil([&] { return Web().Document()->ScrollTop() == top; }));
    }

    const std::vector<Page> Book{{"a.htm", "a"}, {"long é.htm", Html("Long", "<p style='height: 5000px'>")}};
};

TEST_F(BrowserBookmarks, APageAndItsPositionComeBackInTheNextRun)
{
    const std::string path = Open(Book);
    EXPECT_EQ(Used(), "");
    Select(1);
    ASSERT_TRUE(Shows(Book[1].Name));
    ScrollTo(480);
    Choose("pmAddToBookmarks");
    EXPECT_EQ(Used(), "0");

    Restart();
    EXPECT_EQ(Stored(path, "0"), "2;1;480;");
    EXPECT_EQ(Stored(path, "9"), "-1;-1;-1;");
    View->OpenBook(path);
    ASSERT_TRUE(Shows("a.htm"));
    Choose("mmBookmark1");
    ASSERT_TRUE(Shows(Book[1].Name));
    EXPECT_TRUE(Becomes("scrollY", "480"));

    ScrollTo(2000);
    Choose("pmBookmark1");
    ASSERT_TRUE(Shows(Book[1].Name));
    EXPECT_TRUE(Becomes("scrollY", "480")) << "from the same page";
}

TEST_F(BrowserBookmarks, EachBookHasItsOwnAndTheEleventhReplacesTheFirst)
{
    const std::string first = Open(Book);
    for (int time = 0; time < 10; ++time)
        Choose("mmAddBookmarks");
    Select(1);
    ASSERT_TRUE(Shows(Book[1].Name));
    Choose("mmAddBookmarks");

    Open(Book);
    EXPECT_EQ(Stored(first, "0"), "2;1;0;");
    EXPECT_EQ(Stored(first, "1"), "2;0;0;");
    Web().NavigateWithMethod("zov://res/index.htm");
    ASSERT_TRUE(ShowsWelcomePage());
    Choose("mmAddBookmarks");
    EXPECT_EQ(Used(), "") << "a page outside the book";

    View->OpenBook(first);
    EXPECT_EQ(Used(), "0123456789");
    Choose("mmDeleteBookmarks");
    EXPECT_EQ(Used(), "");
    Choose("mmClose");
    EXPECT_EQ(Stored(first, "0"), "-1;1;0;");
}

TEST_F(BrowserBookmarks, ValuesThatDoNotFitTheBookDoNoHarm)
{
    const std::string path = WriteBook(Book);
    WriteText(BookmarkFile().FileName(),
              '[' + StringDigestText(path) + "]\n0=2;x;0;\n1=3;1;0;\n2=2;2;0;\n3=2;-5;0;\n4=2;1;-1;\n5=\n");
    View->OpenBook(path);
    ASSERT_TRUE(Shows("a.htm"));
    EXPECT_EQ(Used(), "234");

    Choose("mmBookmark3");
    Choose("mmBookmark4");
    EXPECT_FALSE(Web().Busy());
    Choose("mmBookmark5");
    ASSERT_TRUE(Shows(Book[1].Name));
    EXPECT_EQ(Value("scrollY"), "0");
}

TEST_F(BrowserBookmarks, AFileThatCannotBeWrittenIsReportedAndTheBookCloses)
{
    Open(Book);
    WriteText(BookmarkFile().FileName() + "/in the way", "");
    ModalUser user;
    Choose("mmClose");
    EXPECT_THAT(user.Messages, ElementsAre("Unable to write to " + BookmarkFile().FileName()));
    EXPECT_TRUE(ShowsWelcomePage());
}

} // namespace
} // namespace qb::test
