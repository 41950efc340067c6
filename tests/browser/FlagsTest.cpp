// What each bit of a book's flag word does to the book browser.
#include "platform/system/Folder.h"
#include "tests/browser/ViewFixture.h"

#include <QClipboard>
#include <QRegularExpression>

#include <set>

namespace qb::test {
namespace {

using Names = std::set<std::string>;

class BrowserFlags : public ViewFixture {
protected:
    /// The commands that are disabled, the bars that are hidden, and whatever else the book refuses.
    Names Missing()
    {
        Names missing;
        for (const QObject* component : View->findChildren<QObject*>()) {
            const QString name = component->objectName();
            const bool isCommand = name.startsWith("mm") || name.startsWith("btn");
            const bool goesByBookmarks = name.contains(QRegularExpression("Bookmark[0-9]|Delete"));
            if (isCommand && !goesByBookmarks && !component->property("enabled").toBool())
                missing.insert(FromQString(name));
        }
        for (const char* bar : {"pnlLeft", "clbrTool", "statInfo"})
            if (!Visible(bar))
                missing.insert(bar);
        if (!Web().EnableContext)
            missing.insert("context menu");
        if (ContentList().empty())
            missing.insert("content list");
        bool refused = false;
        Web().OnNewWindow2(refused);
        if (refused)
            missing.insert("new windows");
        if (Enabled("mmSaveAs") && !Exports())
            missing.insert("export");
        return missing;
    }

    /// Whether Export To writes the book's files, rather than refusing.
    bool Exports()
    {
        const std::string folder = Home / "export";
        CreateFolders(folder);
        ModalUser user;
        user.ThenChoose(folder);
        Choose("mmSaveAs");
        return user.Messages == Texts{std::to_string(Book.size()) + " files was extracted!"};
    }

    /// The writer would not let every combination through.
    std::string BookWith(BookFlags flags)
    {
        Bytes package = MakePackage(Book);
        const std::span trailer = std::span(package).last(TLZHeader::Size);
        TLZHeader header = TLZHeader::Decode(trailer).value();
        header.Flags = flags;
        std::ranges::copy(header.Encode(), trailer.begin());
        return WriteText(Home / std::to_string(flags.Word), AsText(package));
    }

    const std::vector<Page> Book{
        {"a.htm", Html("", "<a id=link href=b.htm target=_blank>link</a> <b id=text>text</b>")},
        {"b.htm", Html("Popup")}};
};

TEST_F(BrowserFlags, EachBitHasItsEffectForItsOwnBookAlone)
{
    using enum BookFlag;
    const struct {
        std::vector<BookFlag> Flipped;
        Names Missing;
    } cases[] = {
        {{}, {}},
        {{DisableCopy}, {"mmCopy"}},
        {{DisableSearch}, {"mmSearch", "btnFind", "mmFullText", "btnFindAll"}},
        {{DisablePrint}, {"mmPrint", "btnPrint"}},
        {{DisablePrintPreview}, {"mmPrintPreview"}},
        {{DisablePageSetup}, {"mmPageSetup"}},
        {{DisableSelect}, {"mmSelect"}},
        {{DisablePopWnd}, {"new windows"}},
        {{DisablePopMenu}, {"context menu"}},
        {{DisableFont}, {"mmFont", "btnFont"}},
        {{DisableContent}, {"content list", "pnlLeft"}},
        {{DisableContent, ShowContent}, {"content list"}},
        {{DisableSave}, {"mmSaveAs"}},
        {{DisableBookMark}, {"mmBookmark", "btnBookmark"}},
        {{ShowToolBar}, {"clbrTool"}},
        {{ShowStatus}, {"statInfo"}},
        {{DisableDeCompile}, {"export"}},
        {{ShowContent, AutoScroll, ShowMenu, DisableQuery}, {}},
    };
    for (const auto& [flipped, missing] : cases) {
        BookFlags flags = Permissive().GetOptionFlags();
        for (const BookFlag flag : flipped)
            flags.Set(flag, !flags.Has(flag));
        View->OpenBook(BookWith(flags));
        EXPECT_EQ(Missing(), missing) << "flags " << std::hex << flags.Word;
    }

    Choose("mmClose");
    EXPECT_EQ(Missing(), (Names{"btnFindAll", "btnContent",  "mmFullText", "mmSearch",  "mmClose",
                                "mmHomePage", "mmRefresh",   "mmBack",     "mmForword", "btnForword",
                                "btnBack",    "btnHome",     "btnRefresh", "btnFont",   "btnFind",
                                "btnPrint",   "btnBookmark", "mmContent",  "mmSelect",  "mmFont",
                                "mmBookmark", "mmCopy",      "mmSaveAs",   "pnlLeft",   "content list"}));
}

TEST_F(BrowserFlags, KeysSelectAndCopyOnlyWhereTheBookAllowsIt)
{
    const std::string selection = "getSelection().toString().trim()";
    QApplication::clipboard()->setText("before");

    Open(Book, Permissive().Set(BookFlag::DisableSelect));
    ClickElement(Web(), "text");
    PressInPage({"ctrl+a"});
    EXPECT_EQ(Value(selection), "");

    Open(Book, Permissive().Set(BookFlag::DisableCopy));
    ClickElement(Web(), "text");
    PressInPage({"ctrl+a"});
    ASSERT_TRUE(Becomes(selection, "link text"));
    Value("copies = 0, document.oncopy = () => { ++copies }");
    PressInPage({"ctrl+c", "ctrl+Insert"});
    EXPECT_EQ(Value("copies"), "0");
    EXPECT_EQ(QApplication::clipboard()->text(), "before");

    Open(Book);
    ClickElement(Web(), "text");
    PressInPage({"ctrl+a"});
    ASSERT_TRUE(WaitUntil([&] { return Web().QueryStatusWB(OleCommand::Copy) == CommandStatus::Available; }));
    PressInPage({"ctrl+c"});
    EXPECT_TRUE(WaitUntil([] { return QApplication::clipboard()->text().trimmed() == "link text"; }));
}

TEST_F(BrowserFlags, NewWindowsOpenUnlessForbiddenAndGoWithTheirBook)
{
    Open(Book, Permissive().Set(BookFlag::DisablePopWnd));
    Value("document.links[0].onclick = () => { popup = open('b.htm'); return false }");
    ClickElement(Web(), "link");
    EXPECT_TRUE(Becomes("'popup' in window && (!popup || popup.closed)", "true"));
    EXPECT_EQ(FindWindow("Popup"), 0);

    Open(Book);
    ClickElement(Web(), "link");
    ASSERT_NE(WaitForWindow("Popup"), 0);
    Choose("mmClose");
    EXPECT_TRUE(WaitUntilGone("Popup"));
}

} // namespace
} // namespace qb::test
