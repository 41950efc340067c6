// The content list, the full-text search and the pane that holds them.
#include "maker/browser/GraPanel.h"
#include "tests/app/MakerFixture.h"
#include "tests/browser/ViewFixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTreeView>

namespace qb::test {
namespace {

class BrowserSidePane : public ViewFixture {
protected:
    /// "content", "search" or "hidden", when the pane and its three check marks agree.
    std::string State()
    {
        const bool content = Visible("tvContent");
        const bool search = Visible("lsvResult");
        EXPECT_EQ(Checked("mmContent"), content);
        EXPECT_EQ(Checked("btnContent"), content);
        EXPECT_EQ(Checked("mmFullText"), search);
        return content ? "content" : search ? "search" : "hidden";
    }

    int SelectedRow() { return Get<QTreeView>("tvContent").selectionModel()->selectedRows().value(0).row(); }

    Texts Results() { return RowsOf(*View, "lsvResult"); }

    Texts Search(const QString& text)
    {
        Get<QLineEdit>("edtTest").setText(text);
        Get<QPushButton>("btnFindAll").click();
        return Results();
    }

    const std::vector<Page> Book{
        {"index.htm", Html("Start", "<b id=end>An apple</b><iframe src=bare.html></iframe>"), "Start"},
        {"notes.txt", "apple"},
        {"sub/100% é #1.htm", Html("Odd", "APPLE pie"), "Odd &\r\n  <b>"},
        {"bare.html", "<p class=apple>pear"},
    };
};

TEST_F(BrowserSidePane, EachCommandShowsItsPageOrHidesThePane)
{
    EXPECT_EQ(State(), "hidden");
    Open(Book);
    EXPECT_EQ(State(), "content");
    EXPECT_EQ(Get<QWidget>("pnlLeft").width(), 193);

    const auto click = [&](const char* button) { return [=, this] { Click(Get<QWidget>(button)); }; };
    const auto pressF3 = [] { PressKeys({"F3"}); };
    const std::pair<std::function<void()>, std::string> steps[] = {
        {click("btnContent"), "hidden"},
        {click("btnContent"), "content"},
        {pressF3, "search"},
        {pressF3, "hidden"},
        {pressF3, "search"},
        {click("btnContent"), "content"},
        {click("btnHide"), "hidden"},
        {pressF3, "search"},
    };
    for (const auto& [step, state] : steps) {
        step();
        ASSERT_TRUE(WaitUntil([&, &wanted = state] { return State() == wanted; })) << state;
    }
    EXPECT_TRUE(WaitUntil([&] { return ClippedControls(*View).empty(); }));
    Open(Book);
    EXPECT_EQ(State(), "content");
}

TEST_F(BrowserSidePane, TheListHasTwoModesAndKeepsItsModeForTheNextBook)
{
    Open(Book);
    EXPECT_THAT(ContentList(), ElementsAre("Start", "Odd & <b>", "bare.html"));
    Choose("pmHTML");
    EXPECT_EQ(SelectedRow(), 0);
    Select(1);
    EXPECT_TRUE(Shows(Book[2].Name));
    EXPECT_EQ(Caption(), "Quillbinder V1.5  --  Odd");

    Click(Get<QWidget>("tvContent"), 3);
    ASSERT_TRUE(WaitUntil([&] { return Visible("pmContent"); }));
    EXPECT_EQ(SelectedRow(), 1);
    PressKeys({"a"});
    ASSERT_TRUE(WaitUntil([&] { return Checked("pmAllFile"); }));
    EXPECT_THAT(ContentList(), ElementsAre("index.htm", "notes.txt", Book[2].Name, "bare.html"));
    Select(1);
    EXPECT_TRUE(Shows("notes.txt"));

    Open({{"x.htm", "x", "Ex"}, {"y.css", "y"}});
    EXPECT_THAT(ContentList(), ElementsAre("x.htm", "y.css"));
    EXPECT_TRUE(Checked("pmAllFile"));
    Choose("pmHTML");
    EXPECT_THAT(ContentList(), ElementsAre("Ex"));
}

TEST_F(BrowserSidePane, TheSelectionFollowsTheWholePageWithoutLoadingItAgain)
{
    Open(Book);
    EXPECT_EQ(SelectedRow(), 0) << "the page, and not its frame";

    const std::pair<std::string, int> links[] = {
        {"SUB/100%25%20%C3%A9%20%231.HTM?q=1#top", 1}, {"notes.txt", 1}, {"", 0}, {"bare.html#x", 2}};
    for (const auto& [link, row] : links) {
        Value("location = '/" + link + "'");
        ASSERT_TRUE(Reaches("zov://qbk/" + link));
        EXPECT_EQ(SelectedRow(), row) << link;
    }

    Select(1);
    Select(0); // while the browser is busy
    ASSERT_TRUE(Shows(Book[2].Name));
    EXPECT_EQ(SelectedRow(), 1);
}

TEST_F(BrowserSidePane, TheSearchListsThePagesWhoseTextMatches)
{
    Open(Book);
    Activate(*View);
    PressKeys({"F3"});
    TypeText(" apple ");
    PressKeys({"Return"});
    ASSERT_TRUE(WaitUntil([&] { return !Get<QLabel>("lblFound").text().isEmpty(); }));
    EXPECT_THAT(Results(), ElementsAre("0|index.htm|Start", "2|" + Book[2].Name + "|Odd & <b>"));
    EXPECT_EQ(Get<QLabel>("lblFound").text(), "Found: ");

    Get<QCheckBox>("chkSensitive").click();
    Get<QLabel>("lblFountText").setText("%d hits");
    EXPECT_THAT(Search("plum"), IsEmpty());
    EXPECT_EQ(Search("APPLE").size(), 1);
    EXPECT_EQ(Get<QLabel>("lblFound").text(), "1 hits");

    auto& list = Get<QTreeView>("lsvResult");
    list.setCurrentIndex(list.model()->index(0, 0));
    EXPECT_TRUE(Shows(Book[2].Name));
}

TEST_F(BrowserSidePane, AListAfterALongOneShowsItsRowsUnderTheSameCaptions)
{
    std::vector<Page> pages{{"index.htm", Html("Start", "apple"), "Start"}};
    for (int i = 1; i <= 10'000; ++i)
        pages.push_back(
            {"p" + std::to_string(i) + ".htm", i == 7 ? "plum apple" : "apple", "Page " + std::to_string(i)});
    Open(pages);
    Activate(*View);
    PressKeys({"F3"});
    ASSERT_TRUE(WaitUntil([&] { return Visible("lsvResult"); }));

    EXPECT_EQ(Search("apple").size(), 10'001);
    Get<QTreeView>("lsvResult").model()->setHeaderData(2, Qt::Horizontal, "Titel");
    EXPECT_THAT(Search("plum"), ElementsAre("7|p7.htm|Page 7"));
    auto& list = Get<QTreeView>("lsvResult");
    EXPECT_TRUE(WaitUntil([&] { return list.isVisible(); }));
    EXPECT_EQ(list.model()->headerData(2, Qt::Horizontal).toString(), "Titel");
    list.setCurrentIndex(list.model()->index(0, 0));
    EXPECT_TRUE(Shows("p7.htm"));
}

TEST_F(BrowserSidePane, TheSearchFindsAWordInAnyEncodingLetterCaseOrReference)
{
    Open(
        {{"index.htm", Html("Start", "Pages in five scripts"), "Start"},
         {"ko.htm", "<meta charset=euc-kr><p>\xBC\xB3\xC1\xA4 \xC6\xC4\xC0\xCF</p>", "Korean"},
         {"ru.htm",
          "<meta http-equiv=Content-Type content='text/html; charset=windows-1251'>"
          "<p>\xC4\xEE\xEA\xF3\xEC\xE5\xED\xF2\xE0\xF6\xE8\xFF</p>",
          "Russian"},
         {"ja.htm", "<title>t</title><meta charset=shift_jis><p>\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD</p>",
          "Japanese"},
         {"de.htm", "<p>F&uuml;R &#x434;&#1086;&#x43A;</p>", "German"},
         {"el.htm", Utf16(u"<p>ΚΑΛΗΜΈΡΑ</p>"), "Greek"}});
    Activate(*View);
    PressKeys({"F3"});
    // The display server's keyboard has none of these letters, and typing them through a borrowed key
    // loses some: the word is pasted.
    const auto typed = [&](const std::string& word) {
        QGuiApplication::clipboard()->setText(ToQString(word));
        PressKeys({"ctrl+a", "ctrl+v", "Return"});
        EXPECT_TRUE(WaitUntil([&] { return Enabled("btnFindAll") && Results().size() == 1; })) << word;
        EXPECT_EQ(FromQString(Get<QLineEdit>("edtTest").text()), word);
        return Results();
    };
    const std::pair<std::string, std::string> cases[] = {
        {"설정", "1|ko.htm|Korean"},         {"ДОКУМЕНТАЦИЯ", "2|ru.htm|Russian"},
        {"こんにちは", "3|ja.htm|Japanese"}, {"für док", "4|de.htm|German"},
        {"καλημέρα", "5|el.htm|Greek"},
    };
    for (const auto& [word, row] : cases)
        EXPECT_THAT(typed(word), ElementsAre(row)) << word;

    Get<QCheckBox>("chkSensitive").click();
    EXPECT_THAT(Search("ДОКУМЕНТАЦИЯ"), IsEmpty());
    EXPECT_THAT(Search("Документация"), ElementsAre("2|ru.htm|Russian"));
}

TEST_F(BrowserSidePane, RowsFoundShowWhileTheSearchGoesOn)
{
    Open({{"a.htm", "pear", "A"},
          {"b.htm", "pear", "B", "key"},
          {"c.htm", "fig", "C"},
          {"d.htm", "pear", "D"}});
    Choose("mmFullText");
    ModalUser user;
    user.Then([&](QWidget& prompt) {
        EXPECT_TRUE(WaitUntil([&] { return Results() == Texts{"0|a.htm|A"}; })) << "under the prompt";
        Typing("key")(prompt);
    });
    EXPECT_THAT(Search("pear"), ElementsAre("0|a.htm|A", "1|b.htm|B", "3|d.htm|D"));
}

TEST_F(BrowserSidePane, TheFindButtonLeavesItsAccessKeyToTheFileMenu)
{
    Open(Book);
    Choose("mmFullText");
    Activate(*View);
    // Twice, since the owners of a shared key would take turns.
    for (int press = 0; press < 2; ++press) {
        PressKeys({"alt+f"});
        ASSERT_TRUE(WaitUntil([&] { return Visible("mmFile"); }));
        PressKeys({"Escape", "Escape"});
        ASSERT_TRUE(WaitUntil([&] { return !Visible("mmFile"); }));
    }
}

TEST_F(BrowserSidePane, TheFindButtonComesBackAfterAFailedSearch)
{
    const std::string path = Open(Book);
    FileWriter(path).Write(AsBytes("cut short"));
    ModalUser user;
    EXPECT_THAT(Search("apple"), IsEmpty());
    EXPECT_THAT(user.Messages, ElementsAre("This page are corrupt!"));
    EXPECT_TRUE(Enabled("btnFindAll"));
}

TEST(GradientPanel, RunsFromTheFirstColourToJustShortOfTheSecond)
{
    NeedQtApplication();
    maker::TGraPanel panel;
    panel.resize(191, 20);
    QImage picture = panel.grab().toImage();
    EXPECT_EQ(picture.pixel(0, 19), qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(190, 0), qRgb(0, 0, 129));

    panel.SetGradientStyle(maker::gsVertical);
    panel.SetColor2(0x0000C8);
    picture = panel.grab().toImage();
    EXPECT_EQ(picture.pixel(190, 0), qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(0, 19), qRgb(190, 0, 13));
}

} // namespace
} // namespace qb::test
