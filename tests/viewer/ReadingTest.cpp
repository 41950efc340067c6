// What a reader does with a running executable book.
#include "common/package/Bookmarks.h"
#include "platform/system/Folder.h"
#include "tests/support/RangeRequests.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"
#include "tests/viewer/RunningBook.h"

#include <gmock/gmock.h>

namespace qb::test {
namespace {

constexpr const char* Prompt = "Password Requirement!";

/// Opens the Bookmark submenu, which has no access key of its own, and presses a key in it.
Command BookmarkMenu(const std::string& key)
{
    return {"alt+e", "Up", "Right", key};
}

/// By the window manager's stacking order.
bool IsFrontmost(const std::string& caption)
{
    const std::string stack = Run({"xprop", "-root", "32c", " $0+,", "_NET_CLIENT_LIST_STACKING"});
    return stack.ends_with(' ' + std::to_string(FindWindow(caption)) + ',');
}

/// Until a file dialog is its program's active window, its list puts what it selects into the name field
/// as it reads the folder, over what was typed. So the field is copied back, and typed again until it holds.
bool TypeIntoFileDialog(const std::string& text)
{
    return WaitUntil([&] {
        PressKeys({"ctrl+a"});
        TypeText(text);
        PressKeys({"ctrl+a", "ctrl+c"});
        return ClipboardText() == text;
    });
}

class Reading : public testing::Test {
protected:
    std::string Book(const std::vector<Page>& pages, const FixedOptions& options = {})
    {
        return WriteExecutable(folder / ("book" + std::to_string(++books_) + ".exe"),
                               MakePackage(pages, options));
    }

    static void TypePassword(const std::string& password, bool remember = false)
    {
        ASSERT_TRUE(Press(Prompt, {"ctrl+a"}));
        TypeText(password);
        const ScreenArea prompt = AreaOf(FindWindow(Prompt));
        if (remember) {
            ClickAt(prompt.X + 18, prompt.Y + 82);
            ClickAt(prompt.X + 160, prompt.Y + 120);
        } else {
            PressKeys({"Return"});
        }
    }

    TempFolder folder;

private:
    int books_ = 0;
};

TEST_F(Reading, MovesBetweenPagesByLinkMenuAndToolbar)
{
    RunningBook book(Book({
        {"a.htm", Html("A", "<a href='sub/b.htm#far' autofocus>next</a>")},
        {"sub/b.htm",
         ReportingPage("`B ${location.hash} ${loads}`",
                       "<script>var loads = ++sessionStorage.loads || (sessionStorage.loads = 1)</script>")},
    }));
    ASSERT_TRUE(book.Shows("A"));
    book.Keys({"Return"});
    // Loaded once, and with its fragment, although the tree has followed it.
    ASSERT_TRUE(book.Shows("B #far 1"));

    book.Keys({"alt+f", "r"});
    ASSERT_TRUE(book.Shows("B #far 2"));
    book.Click(ButtonX(0), ButtonY);
    ASSERT_TRUE(book.Shows("A"));
    book.Keys({"alt+f", "f"});
    ASSERT_TRUE(book.Shows("B #far 3"));
    book.Click(ButtonX(3), ButtonY);
    ASSERT_TRUE(book.Shows("A"));

    book.Click(ButtonX(10), ButtonY);
    EXPECT_EQ(book.Wait(), 0);
}

TEST_F(Reading, TheOtherCommandsHaveTheirEffect)
{
    RunningBook book(Book(
        {{"a.htm", ReportingPage("`${getSelection()}`.trim() + ` ${devicePixelRatio} ${innerWidth > 500}`",
                                 "words")}}));
    ASSERT_TRUE(book.Shows("1 true"));

    book.Keys({"alt+e", "a"});
    ASSERT_TRUE(book.Shows("words 1 true"));
    EXPECT_TRUE(WaitUntil([&] {
        book.Keys({"alt+e", "c"});
        return ClipboardText().starts_with("words");
    }));

    book.Click(ButtonX(4), ButtonY);
    PressKeys({"g"});
    ASSERT_TRUE(book.Shows("words 1.5 false"));
    book.Keys({"alt+e", "l"});
    ASSERT_TRUE(book.Shows("words 1.5 true"));

    const std::pair<Command, const char*> dialogs[] = {
        {{"alt+e", "f"}, "Find"},
        {{"alt+f", "s"}, "Page Setup"},
        {{"alt+f", "p"}, "Print"},
        {{"alt+t", "p"}, "Properties"},
        {{"alt+t", "o"}, "Internet Options"},
        {{"alt+f", "v"}, "Print Preview"},
    };
    for (const auto& [keys, caption] : dialogs) {
        book.Keys(keys);
        ASSERT_TRUE(WaitForWindow(caption)) << caption;
        EXPECT_TRUE(
            WaitUntil([&, caption = caption] { return Press(caption, {"Escape"}) && !FindWindow(caption); }));
    }
    book.Keys({"alt+t", "c"});
    EXPECT_EQ(book.Exit(), 0);
}

TEST_F(Reading, TheContextMenusGiveTheirCommands)
{
    RunningBook book(Book({{"a.htm", Html("A", "<a href=b.htm autofocus>b</a>")},
                           {"b.htm", ReportingPage("`B ${history.length}`")},
                           {"c.svg", "<svg xmlns='http://www.w3.org/2000/svg'><title>C</title></svg>"}},
                          FixedOptions().Set(BookFlag::DisablePopMenu)));
    ASSERT_TRUE(book.Shows("A"));
    book.Keys({"Return"});
    ASSERT_TRUE(book.Shows("B 2"));

    // Homepage and Clear History share their access key. Back and Forward outlast Clear History, and the home
    // page would have taken the place of this one.
    ASSERT_TRUE(book.Popup(500, 200, {"h", "h", "Return"}));
    book.Keys({"alt+Left"});
    ASSERT_TRUE(book.Shows("A"));
    book.Keys({"alt+Right"});
    ASSERT_TRUE(book.Shows("B 2"));

    ASSERT_TRUE(book.Popup(60, 300, {"a"}));
    book.Click(60, 140);
    ASSERT_TRUE(book.Shows("C"));

    ASSERT_TRUE(book.Popup(500, 200, {"x"}));
    EXPECT_EQ(book.Wait(), 0);
}

TEST_F(Reading, APageOpensAWindowOnlyWhereAllowedAndNeverClosesTheBook)
{
    const std::vector<Page> pages = {
        {"a.htm", Html("A", "<a href=new.htm target=_blank autofocus>new</a>"
                            "<a href='javascript:close(); void(document.title = `Closed`)'>close</a>"
                            "<a href=b.htm>b</a>")},
        {"new.htm", Html("New")},
        {"b.htm", Html("B")},
    };
    for (const bool allowed : {true, false}) {
        RunningBook book(Book(pages, FixedOptions().Set(BookFlag::DisablePopWnd, !allowed)));
        ASSERT_TRUE(book.Shows("A"));
        book.Keys({"Return"});
        ASSERT_TRUE(!allowed || WaitForWindow("New"));

        book.Keys({"Tab", "Return"});
        ASSERT_TRUE(book.Shows("Closed"));
        book.Keys({"Tab", "Return"});
        ASSERT_TRUE(book.Shows("B"));
        EXPECT_EQ(FindWindow("New") != 0, allowed);
        EXPECT_EQ(book.Exit(), 0);
    }
}

TEST_F(Reading, AHiddenMenuBarComesBackThroughTheSystemMenu)
{
    RunningBook book(Book({{"a.htm", ReportingPage("innerHeight > 520 ? 'tall' : 'short'")}},
                          FixedOptions().Set(BookFlag::ShowMenu, false)));
    ASSERT_TRUE(book.Shows("tall"));
    book.Keys({"alt+space", "Up", "Return"});
    ASSERT_TRUE(book.Shows("short"));
    EXPECT_EQ(book.Exit(), 0);
}

TEST_F(Reading, AsksForTheBooksAndThePagesPasswords)
{
    const std::string longPassword(200, 'k');
    const std::string path = Book({{"a.htm", Html("A", "<a href=b.htm autofocus>b</a>")},
                                   {"b.htm", Html("B", "<a href=c.htm autofocus>c</a>"), "", "page"},
                                   {"c.htm", Html("C", "<a href=d.htm autofocus>d</a>"), "", "page"},
                                   {"d.htm", Html("D"), "", "other"}},
                                  FixedOptions().Protect(longPassword));
    {
        RunningBook refused(path);
        ASSERT_TRUE(Press(Prompt, {"alt+F4"}));
        ASSERT_TRUE(Press(ViewerTitle, {"Return"}));
        EXPECT_EQ(refused.Wait(), 0);
    }

    RunningBook book(path);
    TypePassword("wrong");
    ASSERT_TRUE(Press(ViewerTitle, {"Return"}));
    TypePassword(' ' + longPassword);
    ASSERT_TRUE(book.Shows("A"));

    book.Keys({"Return"});
    TypePassword("page", true);
    ASSERT_TRUE(book.Shows("B"));
    book.Keys({"Return"});
    ASSERT_TRUE(book.Shows("C"));
    book.Keys({"Return"});
    ASSERT_TRUE(Press(Prompt, {"alt+F4"}));
    ASSERT_TRUE(book.Shows("")); // the apology has no title
    EXPECT_EQ(book.Exit(), 0);
}

TEST_F(Reading, APageThatCannotBeInflatedGetsTheApologyAndNothingMore)
{
    const Bytes package = MakePackage(
        {{"a.htm", Html("A", "<a href=b.htm autofocus>b</a>")}, {"b.htm", Html("B", std::string(100, 'b'))}});
    RunningBook book(WriteExecutable(folder / "spoiled.exe", WithUninflatablePage(package, 1)));
    ASSERT_TRUE(book.Shows("A"));
    const WindowId main = book.Window;
    book.Keys({"Return"});
    ASSERT_TRUE(book.Shows("")); // the apology has no title
    EXPECT_EQ(book.Window, main) << "a message box has the same caption";
    EXPECT_EQ(book.Exit(), 0);
}

TEST_F(Reading, BookmarksSurviveARestartBesideAnotherBooks)
{
    const std::string path = Book({
        {"a.htm", Html("A", "<a href='b.htm#far' autofocus>b</a>")},
        {"b.htm", ReportingPage("`B ${scrollY}`",
                                "<div id=far style='position:absolute; top:480px; height:5000px'>x</div>")},
    });
    RunningBook other(Book({{"other.htm", Html("Other")}}));
    ASSERT_TRUE(other.Shows("Other"));
    other.Keys(BookmarkMenu("a"));
    {
        RunningBook book(path);
        ASSERT_TRUE(book.Shows("A"));
        book.Keys({"Return"});
        ASSERT_TRUE(book.Shows("B 480"));
        book.Keys(BookmarkMenu("a"));
        EXPECT_EQ(book.Exit(), 0);
    }
    EXPECT_EQ(other.Exit(), 0);
    EXPECT_THAT(ReadText(BookmarkFile().FileName()),
                testing::AllOf(testing::HasSubstr("0=2;1;480;"), testing::HasSubstr("0=1;0;0;")));

    {
        RunningBook book(path);
        ASSERT_TRUE(book.Shows("A"));
        book.Keys(BookmarkMenu("0"));
        ASSERT_TRUE(book.Shows("B 480"));
        book.Keys(BookmarkMenu("d"));
        EXPECT_EQ(book.Exit(), 0);
    }
    EXPECT_THAT(ReadText(BookmarkFile().FileName()),
                testing::AllOf(testing::Not(testing::HasSubstr("480;")), testing::HasSubstr("0=1;0;0;")));

    // A folder in the file's place cannot be written even by root.
    RunningBook book(path);
    ASSERT_TRUE(book.Shows("A"));
    DeleteFile(BookmarkFile().FileName());
    CreateFolders(BookmarkFile().FileName());
    EXPECT_EQ(book.Exit(), 0);
}

TEST_F(Reading, ScrollsByItselfAtTheChosenPace)
{
    RunningBook book(
        Book({{"a.htm", ReportingPage("`at ${scrollY}`",
                                      "<style>body { margin: 0; height: calc(100vh + 750px) }</style>")}}));
    ASSERT_TRUE(book.Shows("at 0"));

    book.Keys({"alt+s", "o"});
    ASSERT_TRUE(Press("Auto-scroll window", {"End", "shift+Home", "0", "Return"}));
    EXPECT_TRUE(WaitUntil([] { return IsFrontmost(ViewerTitle); }));
    ASSERT_TRUE(Press(ViewerTitle, {"Return"}));
    ASSERT_TRUE(Press("Auto-scroll window",
                      {"End", "shift+Home", "x", "1", "Tab", "End", "shift+Home", "3", "0", "0", "Return"}));
    ASSERT_TRUE(WaitUntilGone("Auto-scroll window"));

    book.Keys({"alt+s", "s"});
    ASSERT_TRUE(book.Shows("at 600"));
    EXPECT_EQ(book.Exit(), 0);
}

TEST_F(Reading, ExportsEveryFileAsItWas)
{
    const FileTree files = {{"a.htm", Html("A")},
                            {"empty.txt", ""},
                            {"deep/er/é.bin", std::string("\0\xFF", 2)},
                            {"long.css", std::string(200'000, 'x')}};
    std::vector<Page> pages;
    for (const auto& [name, content] : files)
        pages.push_back({name, content, "", name == "long.css" ? "secret" : ""});
    pages.push_back({"../outside.txt", "no"});

    RunningBook book(Book(pages));
    ASSERT_TRUE(book.Shows("A"));
    CreateFolders(folder / "out/in");
    book.Keys({"alt+f", "e"});
    // The prompt stands above the folders; the caption is the toolkit's own.
    ASSERT_TRUE(Press("Find Directory", {}));
    ASSERT_TRUE(TypeIntoFileDialog(folder / "out/in"));
    PressKeys({"Return"});
    ASSERT_TRUE(WaitForWindow("Extract long.css"));
    EXPECT_TRUE(WaitUntil([] { return IsFrontmost(Prompt); })) << "the progress window hides the prompt";
    TypePassword("secret");
    ASSERT_TRUE(Press(ViewerTitle, {"Return"}));

    EXPECT_EQ(ReadTree(folder / "out/in"), files);
    EXPECT_EQ(ReadTree(folder / "out").size(), files.size());
    EXPECT_EQ(book.Exit(), 0);
}

TEST_F(Reading, AnswersEveryRangeThatAPageAsksFor)
{
    RunningBook book(Book(RangeRequestPages()));
    ASSERT_TRUE(book.Shows(RangeAnswers()));
    EXPECT_EQ(book.Exit(), 0);
}

TEST_F(Reading, ShowsPicturesNamedWithDoubledSlashes)
{
    RunningBook book(Book({
        {"Common_Content/index.htm",
         ReportingPage("[...document.images].map(picture => picture.naturalWidth).join()",
                       "<img src='images//left.png'><img src='../Common_Content//images///right.png'>"
                       "<img src='images//both.png'><img src='images/both.png'>")},
        {"Common_Content/images/left.png", PngPicture(120, 60, qRgb(200, 30, 30))},
        {"Common_Content/images/right.png", PngPicture(80, 60, qRgb(30, 30, 200))},
        // An entry that has the name as asked keeps it.
        {"Common_Content/images//both.png", PngPicture(30, 60, qRgb(30, 160, 30))},
        {"Common_Content/images/both.png", PngPicture(60, 60, qRgb(200, 200, 30))},
    }));
    EXPECT_TRUE(book.Shows("120,80,30,60"));
}

TEST_F(Reading, OffersAFileThatTheEngineCannotShowForSavingOnlyWhereTheBookAllowsSaving)
{
    const std::string manual = "%PDF-1.4 the manual";
    const std::vector<Page> pages{
        {"a.htm", ReportingPage(
                      "'A'", "<a href=docs/manual.pdf autofocus>manual</a>"
                             "<script>onkeyup = event => event.key == 'n' && (location = 'b.htm')</script>")},
        {"b.htm", Html("B")},
        {"docs/manual.pdf", manual},
    };
    for (const bool allowed : {true, false}) {
        FixedOptions options;
        options.Set(BookFlag::DisableSave, !allowed);
        RunningBook book(Book(pages, options));
        ASSERT_TRUE(book.Shows("A"));
        book.Keys({"Return"});
        const std::string saved = folder / ("saved" + std::to_string(allowed) + ".pdf");
        if (allowed) {
            ASSERT_TRUE(Press("Save As", {}));
            ASSERT_TRUE(TypeIntoFileDialog(saved));
            PressKeys({"Return"});
            EXPECT_TRUE(WaitUntil([&] { return FileExists(saved) && ReadText(saved) == manual; }));
        } else {
            // Whatever the download asks comes before the next page.
            book.Keys({"n"});
            ASSERT_TRUE(book.Shows("B"));
            EXPECT_EQ(FindWindow("Save As"), 0);
            EXPECT_FALSE(FileExists(saved));
        }
        EXPECT_EQ(book.Exit(), 0);
    }
}

} // namespace
} // namespace qb::test
