// The browser commands and their dialogs.
#include "tests/web/BrowserFixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewWidget>

namespace qb::test {
namespace {

using testing::HasSubstr;

class Commands : public BrowserFixture {
protected:
    template <typename Dialog = QDialog>
    static Dialog& Modal()
    {
        return dynamic_cast<Dialog&>(*QApplication::activeModalWidget());
    }

    /// Completes the print dialog that is up, and returns the text that it prints.
    static std::string PrintedText(const std::string& file)
    {
        auto& dialog = Modal<QPrintDialog>();
        auto& printers = Find<QWidget>(dialog, "printers");
        printers.setProperty("currentIndex", printers.property("count").toInt() - 1);
        Find<QLineEdit>(dialog, "filename").setText(ToQString(file));
        dialog.accept();
        WaitUntil([&] { return ReadText(file).find("%%EOF") != std::string::npos; });
        return test::Run({"pdftotext", file, "-"});
    }

    TempFolder Folder;
};

TEST_F(Commands, CopyTakesTheSelectionAndOtherwiseNothing)
{
    Show("<p id=text>All of it");
    ClickElement(Frame, "text");
    EXPECT_EQ(Web->QueryStatusWB(OleCommand::Copy), CommandStatus::Supported);

    Web->SelectAllText();
    ASSERT_TRUE(WaitUntil([&] { return Web->QueryStatusWB(OleCommand::Copy) == CommandStatus::Available; }));
    Web->CopySelection();
    EXPECT_TRUE(WaitUntil([] { return QApplication::clipboard()->text().trimmed() == "All of it"; }));
}

TEST_F(Commands, FiveTextSizesLastAcrossPagesAndBooks)
{
    Show("page");
    const std::string width = "Math.round(visualViewport.width)";
    int size = 0;
    for (const char* pixels : {"955", "800", "640", "512", "427"}) {
        Web->ExecWB(OleCommand::Zoom, size++);
        ASSERT_TRUE(Becomes(width, pixels));
    }
    Site.Files["next.htm"] = "next";
    Open("zov://qbk/next.htm");
    EXPECT_TRUE(Becomes(width, "427"));
    Web->DropCachedPages();
    Show("another book");
    EXPECT_TRUE(Becomes(width, "427"));
}

TEST_F(Commands, FindGoesFromMatchToMatch)
{
    Show("needle <div style='height: 3000px'></div> Needle");
    Web->ShowFindDialog();
    QWidget* const dialog = WaitForTopLevel("Find");
    ASSERT_TRUE(dialog);
    const auto says = [&](const char* text) {
        return WaitUntil([&] {
            return std::ranges::count(dialog->findChildren<QLabel*>(), QString(text), &QLabel::text) == 1;
        });
    };

    Activate(*dialog);
    TypeText("NEEDLE");
    PressKeys({"Return"});
    EXPECT_TRUE(says("Match 1 of 2"));
    PressKeys({"Return"});
    EXPECT_TRUE(says("Match 2 of 2"));
    EXPECT_TRUE(WaitUntil([&] { return Web->Document()->ScrollTop() > 2000; }));
    dialog->findChild<QCheckBox*>()->click();
    PressKeys({"Return"});
    EXPECT_TRUE(says("The text was not found."));
    EXPECT_THAT(ClippedControls(*dialog), testing::IsEmpty());
}

TEST_F(Commands, PrintingToAFileGivesThePagesTextOnThePaperSetUp)
{
    Show("The first page");
    Web->Print();
    EXPECT_THAT(PrintedText(Folder / "1.pdf"), HasSubstr("The first page"));

    Show("The second page");
    bool setUp = false;
    ModalUser user;
    user.Then([&](QWidget& dialog) {
        Find<QAbstractButton>(dialog, "landscape").click();
        Modal().accept();
        setUp = true;
    });
    Web->PageSetup();
    ASSERT_TRUE(WaitUntil([&] { return setUp; }));
    Web->Print();
    EXPECT_THAT(PrintedText(Folder / "2.pdf"), HasSubstr("The second page"));
    EXPECT_THAT(test::Run({"pdfinfo", Folder / "2.pdf"}), testing::ContainsRegex("size: +(79|84)[0-9.]+ x"));
}

TEST_F(Commands, ThePreviewShowsEverySheetWithEvenMargins)
{
    Show("<body style='margin: 0'><p style='border-top: 99px solid #00f'>one"
         "<p style='break-before: page'>two<p style='break-before: page'>three");
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        Web->PrintPreview();
        auto& preview = *Modal().findChild<QPrintPreviewWidget*>();
        preview.setOrientation(orientation);
        EXPECT_EQ(preview.pageCount(), 3);

        // Across the blue bar: white paper, blue, white paper.
        const QImage picture = preview.findChild<QGraphicsView*>()->viewport()->grab().toImage();
        const int middle = picture.width() / 2;
        int row = 0;
        while (row < picture.height() - 6 && picture.pixelColor(middle, row) != Qt::blue)
            ++row;
        std::array<int, 2> margins{};
        for (int x = 0; x < picture.width(); ++x)
            margins.at(x >= middle) += picture.pixelColor(x, row + 5) == Qt::white;
        EXPECT_GT(margins[0], 15);
        EXPECT_NEAR(margins[0], margins[1], 4);
        Modal().reject();
    }
}

TEST_F(Commands, PropertiesDescribeThePage)
{
    const std::string page = Html("<b>Title</b>");
    Show(page);
    Web->ShowProperties();
    std::vector<std::string> values;
    for (const QLineEdit* field : Modal().findChildren<QLineEdit*>())
        values.push_back(FromQString(field->text()));
    EXPECT_THAT(values, testing::ElementsAre("<b>Title</b>", "zov://qbk/page.htm", "text/html",
                                             std::to_string(page.size()) + " bytes"));
}

TEST_F(Commands, InternetOptionsSwitchScriptsAndPicturesAndAreKept)
{
    const TempHome home;
    Site.Files["a.svg"] = "<svg xmlns='http://www.w3.org/2000/svg'/>";
    const std::string page = "<title>still</title><script>document.title = 'run'</script><img src=a.svg>";
    Show("page");
    Web->ShowInternetOptions();
    for (QCheckBox* option : Modal().findChildren<QCheckBox*>())
        option->click();
    Modal().accept();

    Site.OnRequest = [](const std::string& name) { EXPECT_NE(name, "a.svg"); };
    Show(page);
    EXPECT_EQ(Title, "still");
    Web->DropCachedPages();
    Show(page);
    EXPECT_EQ(Title, "still");
    EXPECT_EQ(Web->Document()->ClientHeight(), 400);
}

TEST_F(Commands, ClearCacheMakesTheEngineAskAgain)
{
    const std::string page = "<script src=a.js></script>";
    Site.Files["a.js"] = "document.title = 'old'";
    Show(page);
    Site.Files["a.js"] = "document.title = 'new'";
    Show(page);
    EXPECT_EQ(Title, "old");

    Web->ClearCache();
    EXPECT_TRUE(WaitUntil([&] {
        Show(page);
        return Title == "new";
    }));
}

TEST_F(Commands, TheContextMenuIsTheEnginesOrNone)
{
    Show("<p id=text oncontextmenu='++clicks'>text<script>clicks = 0</script>");
    Web->EnableContext = false;
    ClickElement(Frame, "text", 3);
    ASSERT_TRUE(Becomes("clicks", "1"));
    Value("0");
    EXPECT_FALSE(QApplication::activePopupWidget());

    Web->EnableContext = true;
    ClickElement(Frame, "text", 3);
    EXPECT_TRUE(WaitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
}

} // namespace
} // namespace qb::test
