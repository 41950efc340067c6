// Travelling, zoom, printing, export and the dialogs of the book browser.
#include "platform/system/Folder.h"
#include "tests/browser/ViewFixture.h"

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QToolBar>

namespace qb::test {
namespace {

class BrowserMenus : public ViewFixture {
protected:
    const std::vector<Page> Book{{"a.htm", Html("A", "<a id=link href=sub/b.htm>The first page</a>")},
                                 {"sub/b.htm", Html("B")},
                                 {"empty.txt", ""}};
};

TEST_F(BrowserMenus, TheToolBarTravelsThroughTheBook)
{
    Open(Book);
    ClickElement(Web(), "link");
    ASSERT_TRUE(Shows("sub/b.htm"));
    // The address changes as soon as a step is asked for, and the caption only once its page is there.
    const auto arrivesAt = [&](std::string_view title) {
        return WaitUntil([&] { return Caption().ends_with(title) && !Web().Busy(); });
    };
    for (const auto& [button, title] :
         {std::pair{"btnBack", "  A"}, {"btnForword", "  B"}, {"btnHome", "  A"}}) {
        Click(Get<QWidget>(button));
        ASSERT_TRUE(arrivesAt(title)) << button << ": " << Web().LocationURL() << ", busy " << Web().Busy();
    }
    Value("document.title = 'Changed'");
    ASSERT_TRUE(arrivesAt("Changed"));
    Click(Get<QWidget>("btnRefresh"));
    EXPECT_TRUE(arrivesAt("  A"));
}

TEST_F(BrowserMenus, ZoomIsMarkedInBothMenusAndWaitsForThePage)
{
    Open(Book);
    EXPECT_TRUE(Checked("mmMiddle") && Checked("pmMiddle"));
    Choose("pmLargest");
    EXPECT_TRUE(Becomes("devicePixelRatio", "1.5"));
    EXPECT_TRUE(Checked("mmLargest") && Checked("pmLargest") && !Checked("mmMiddle") && !Checked("pmMiddle"));

    Select(1);
    Choose("pmSmallest");
    EXPECT_TRUE(Checked("pmLargest"));
    ASSERT_TRUE(Shows("sub/b.htm"));
    EXPECT_TRUE(Becomes("devicePixelRatio", "1.5"));

    Choose("mmLarger");
    EXPECT_TRUE(Becomes("devicePixelRatio", "1.25"));
    EXPECT_TRUE(Checked("pmLarger"));
}

TEST_F(BrowserMenus, ThePageIsPrintedToAFileWithItsTextOnlyWhereTheBookAllowsCopying)
{
    for (const bool allowed : {true, false}) {
        Open(Book, allowed ? Permissive() : Permissive().Set(BookFlag::DisableCopy));
        const std::string file = Home / (allowed ? "allowed.pdf" : "forbidden.pdf");
        ModalUser user;
        user.Then([&](QWidget& dialog) {
            Find<QLineEdit>(dialog, "filename").setText(ToQString(file));
            dynamic_cast<QDialog&>(dialog).accept();
        });
        Activate(*View);
        PressKeys({"ctrl+p"});
        ASSERT_TRUE(WaitUntil([&] { return ReadText(file).find("%%EOF") != std::string::npos; }));
        EXPECT_THAT(test::Run({"pdfinfo", file}), testing::ContainsRegex("Pages: +1\n"));
        const std::string text = test::Run({"pdftotext", file, "-"});
        EXPECT_EQ(text.find("The first page") != std::string::npos, allowed) << text;
    }
}

TEST_F(BrowserMenus, ThePreviewsOwnButtonsPrintAndSetUpPagesOnlyWhereTheBookAllows)
{
    // Each row presses the preview's buttons in this order: a forbidden one opens nothing, so the next
    // dialog is the allowed one's.
    const struct {
        std::optional<BookFlag> Ban;
        std::vector<std::string> Pressed;
        std::string Opens;
    } rows[] = {
        {{}, {"Page setup"}, "Page Setup"},
        {{}, {"Print"}, "Print"},
        {BookFlag::DisablePrint, {"Print", "Page setup"}, "Page Setup"},
        {BookFlag::DisablePageSetup, {"Page setup", "Landscape", "Print"}, "Print"},
    };
    for (const auto& [ban, pressed, opens] : rows) {
        Open(Book, ban ? Permissive().Set(*ban) : Permissive());
        const std::string file = Home / (opens + ".pdf");
        std::string opened;
        std::map<std::string, bool> enabled;
        ModalUser user;
        user.Then([&](QWidget& dialog) {
            // It closes itself once it has printed.
            const QPointer preview = &dialog;
            QToolBar& bar = *preview->findChild<QToolBar*>();
            const auto button = [&](const std::string& text) {
                const QString shown = QCoreApplication::translate("QPrintPreviewDialog", text.c_str());
                for (QAction* const action : bar.actions())
                    if (action->text() == shown)
                        return bar.widgetForAction(action);
                throw std::runtime_error("No button " + text);
            };
            for (const std::string text : {"Print", "Page setup", "Portrait", "Landscape"})
                enabled[text] = button(text)->isEnabled();
            for (const std::string& text : pressed)
                Click(*button(text));
            EXPECT_TRUE(WaitUntil([&] { return !opened.empty(); }));
            if (opens == "Print") {
                EXPECT_TRUE(WaitUntil([&] { return ReadText(file).find("%%EOF") != std::string::npos; }));
            }
            if (preview)
                preview->close();
        });
        user.Then([&](QWidget& dialog) {
            opened = qobject_cast<QPageSetupDialog*>(&dialog) ? "Page Setup" : "Print";
            // Without a printer of the system's, the preview prints into a file that it asks for.
            if (qobject_cast<QPageSetupDialog*>(&dialog))
                dialog.close();
            else if (qobject_cast<QFileDialog*>(&dialog))
                Find<QLineEdit>(dialog, "fileNameEdit").setText(ToQString(file)),
                    dynamic_cast<QDialog&>(dialog).accept();
            else
                Find<QLineEdit>(dialog, "filename").setText(ToQString(file)),
                    dynamic_cast<QDialog&>(dialog).accept();
        });
        Choose("mmPrintPreview");
        ASSERT_TRUE(
            WaitUntil([&] { return !enabled.empty() && QApplication::activeModalWidget() == nullptr; }));
        EXPECT_EQ(opened, opens);
        const bool print = ban != BookFlag::DisablePrint;
        const bool setUp = ban != BookFlag::DisablePageSetup;
        EXPECT_EQ(enabled,
                  (std::map<std::string, bool>{
                      {"Print", print}, {"Page setup", setUp}, {"Portrait", setUp}, {"Landscape", setUp}}));
    }
}

TEST_F(BrowserMenus, EachDialogOpensFromItsItem)
{
    Open(Book);
    Choose("mmSearch");
    EXPECT_TRUE(WaitForTopLevel("Find"));

    const std::pair<const char*, const char*> modalDialogs[] = {{"mmPageSetup", "Page Setup"},
                                                                {"mmOptions", "Internet Options"},
                                                                {"mmProperties", "Properties"},
                                                                {"mmPrintPreview", "Print Preview"}};
    ModalUser user;
    std::string seen;
    for (const auto& [item, title] : modalDialogs) {
        user.Then([&](QWidget& dialog) {
            seen = FromQString(dialog.windowTitle());
            dialog.close();
        });
        Choose(item);
        ASSERT_TRUE(WaitUntil([&] { return !seen.empty(); })) << item;
        EXPECT_EQ(std::exchange(seen, {}), title);
    }

    user.Then([](QWidget& dialog) {
        EXPECT_EQ(dialog.objectName(), "frmAbout");
        dialog.close();
    });
    Choose("mmAbout");
    Get<QToolButton>("btnAbout").click();
    EXPECT_TRUE(WaitUntil([&] { return ShellOpened() == Home / "Help.chm\n"; }));
}

TEST_F(BrowserMenus, ExportWritesEveryFileUnlessTheBookRefuses)
{
    const std::string folder = Home / "out";
    CreateFolders(folder);
    ModalUser user;
    user.ThenChoose(folder).ThenCancel().ThenChoose(folder);

    Open(Book, Permissive().Set(BookFlag::DisableDeCompile));
    Choose("mmSaveAs");
    Open(Book);
    Choose("mmSaveAs");
    EXPECT_THAT(ReadTree(folder), IsEmpty());
    Choose("mmSaveAs");

    EXPECT_THAT(user.Messages, ElementsAre("This file can't be decomplied!", "3 files was extracted!"));
    EXPECT_EQ(ReadTree(folder),
              (FileTree{{"a.htm", Book[0].Content}, {"sub/b.htm", Book[1].Content}, {"empty.txt", ""}}));
}

TEST_F(BrowserMenus, APageCannotCloseTheBrowser)
{
    Open(Book);
    Value("close()");
    Select(1);
    EXPECT_TRUE(Shows("sub/b.htm"));
    Web().close();
    EXPECT_TRUE(Visible("mWeb"));
}

} // namespace
} // namespace qb::test
