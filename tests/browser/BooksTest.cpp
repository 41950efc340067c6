// Opening and closing books, good and bad.
#include "common/app/Language.h"
#include "tests/browser/ViewFixture.h"
#include "tests/support/RangeRequests.h"

#include <QFileDialog>
#include <QStatusBar>

namespace qb::test {
namespace {

class BrowserBooks : public ViewFixture {
protected:
    std::string StatusPanel(int index)
    {
        return maker::CaptionOf(View->statusBar()->findChildren<QLabel*>().at(index));
    }
};

TEST_F(BrowserBooks, TheWelcomePageFollowsTheLocaleAndKeepsItsTitleToItself)
{
    const struct {
        const char* Locale;
        std::string Page;
        const char* Encoding;
    } cases[] = {{"en_US.UTF-8", "index.htm", "UTF-8"},
                 {"zh_CN.UTF-8", "indexs.htm", "GBK"},
                 {"zh_TW.UTF-8", "indext.htm", "Big5"}};
    for (const auto& [locale, page, encoding] : cases) {
        setenv("LC_ALL", locale, 1);
        Restart();
        ASSERT_TRUE(Reaches("zov://res/" + page));
        EXPECT_EQ(Value("document.characterSet"), encoding);
        EXPECT_EQ(Value("document.images[0].naturalWidth"), "620");
        EXPECT_EQ(Caption(), "Quillbinder V1.5");
    }
}

TEST_F(BrowserBooks, TheTutorialBoxShowsBesideThePointerAndHidesWhenItsCountdownEnds)
{
    ASSERT_TRUE(ShowsWelcomePage());
    const std::string box = "document.getElementById('steps')";
    EXPECT_EQ(Value(box + ".hidden"), "true");

    ClickElement(Web(), "tutorial", 4); // a turn of the wheel, since only the pointer matters
    ASSERT_TRUE(Becomes(box + ".hidden", "false"));
    const std::string link = "document.getElementById('tutorial').getBoundingClientRect()";
    EXPECT_EQ(Value("Math.abs(" + box + ".offsetLeft - (" + link + ".x + " + link + ".width / 2 + 14)) <= 2"),
              "true");
    const ScreenArea window = AreaOf(View->winId());
    Xdotool({"mousemove", std::to_string(window.X + 5), std::to_string(window.Y + window.Height - 5)});

    const std::string seconds = "document.getElementById('seconds').textContent";
    EXPECT_TRUE(Becomes(seconds, "8"));
    EXPECT_EQ(Value(box + ".hidden"), "false");
    EXPECT_TRUE(Becomes(box + ".hidden", "true"));
    EXPECT_EQ(Value(seconds), "0");
}

TEST_F(BrowserBooks, AWindowThatIsNeverShownStartsNoEngine)
{
    View.emplace();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Web().Busy());
    EXPECT_EQ(Web().LocationURL(), "");
}

TEST_F(BrowserBooks, CaptionAndStatusBarFollowThePage)
{
    const std::string path =
        Open({{"a.htm", Html("A & <b>B</b>", "<a id=link href=b.htm>b</a>")}, {"b.htm", "b"}});
    EXPECT_EQ(Caption(), "Quillbinder V1.5  --  A & <b>B</b>");
    EXPECT_EQ(StatusPanel(1), path);

    ClickElement(Web(), "link", 4); // a turn of the wheel, since only the pointer matters
    EXPECT_TRUE(WaitUntil([&] { return StatusPanel(0) == "zov://qbk/b.htm"; }));
    EXPECT_EQ(View->statusBar()->findChild<QLabel*>()->width(), 400);
    Select(1);
    ASSERT_TRUE(Shows("b.htm"));
    EXPECT_EQ(Caption(), "Quillbinder V1.5");
}

TEST_F(BrowserBooks, BadBooksAreReportedAndAGoodOneOpensAfterThem)
{
    const std::string text = WriteText(Home / "text.qbk", "no book");
    Bytes package = MakePackage({{"a.htm", "a"}});
    package[package.size() - TLZHeader::Size - 1] ^= 1;
    const std::string damaged = WriteText(Home / "damaged.qbk", AsText(package));
    const std::string locked = WriteBook({{"locked.htm", "secret"}}, Permissive().Protect("key"));

    Open({{"first.htm", "first"}});
    View->OpenBook(Home / "missing.qbk");
    EXPECT_TRUE(Enabled("mmClose"));

    ModalUser user;
    user.ThenCancel().Then(Typing("key"));
    for (const std::string& path : {text, damaged, locked}) {
        View->OpenBook(path);
        EXPECT_FALSE(Enabled("mmClose"));
        EXPECT_EQ(StatusPanel(1), path);
        EXPECT_TRUE(ShowsWelcomePage());
    }
    EXPECT_THAT(user.Messages, ElementsAre('"' + text + "\" is not an valid qbk file!",
                                           '"' + damaged + "\" are corrupt!", "This file require password."));
    EXPECT_FALSE(BookmarkFile().Read().HasSection(StringDigestText(locked)));
    EXPECT_FALSE(QGuiApplication::overrideCursor());

    View->OpenBook(locked);
    ASSERT_TRUE(Shows("locked.htm"));
    EXPECT_EQ(Value("document.body.innerText"), "secret");
}

TEST_F(BrowserBooks, ADamagedPageIsReportedAndTheNextBookOpens)
{
    const Bytes package = MakePackage({{"a.htm", Html("A", std::string(100, 'a'))}});
    Bytes wrongChecksum = package;
    wrongChecksum[0] ^= 1;
    for (const Bytes& damaged : {wrongChecksum, WithUninflatablePage(package, 0)}) {
        ModalUser user;
        View->OpenBook(WriteText(Home / "damaged.qbk", AsText(damaged)));
        ASSERT_TRUE(WaitUntil([&] { return !user.Messages.empty() && !Web().Busy(); }));

        Open({{"a.htm", "sound"}});
        EXPECT_EQ(Value("document.body.innerText"), "sound");
        EXPECT_THAT(user.Messages, ElementsAre("This page are corrupt!"));
    }
}

TEST_F(BrowserBooks, AProtectedPageIsShownOnlyWithItsPassword)
{
    Open({{"a.htm", "a"}, {.Name = "b.htm", .Content = "secret", .Password = "key"}});
    ModalUser user;
    user.ThenCancel().Then(Typing("key"));
    Select(1);
    ASSERT_TRUE(Shows("b.htm"));
    EXPECT_THAT(Value("document.body.innerText"), testing::Not(HasSubstr("secret")));

    Choose("mmRefresh");
    EXPECT_TRUE(WaitUntil([&] { return Caption() == "Quillbinder V1.5" && !Web().Busy(); }));
    EXPECT_TRUE(Becomes("document.body.innerText", "secret"));
}

TEST_F(BrowserBooks, TwoProtectedFramesAskOneAfterTheOther)
{
    // A prompt that is still up after its password has been typed gives up, so that a wrong order fails.
    const auto typingOnce = [](const std::string& password) -> ModalUser::Step {
        return [password](QWidget& prompt) {
            Typing(password)(prompt);
            if (prompt.isVisible())
                prompt.close();
        };
    };
    ModalUser user;
    user.Then(typingOnce("one")).Then(typingOnce("two"));
    Open({{"a.htm", "<iframe src=one.htm></iframe><iframe src=two.htm></iframe>"},
          {.Name = "one.htm", .Content = "first", .Password = "one"},
          {.Name = "two.htm", .Content = "second", .Password = "two"}});
    EXPECT_EQ(Value("[...document.querySelectorAll('iframe')].map(frame => "
                    "frame.contentDocument.body.innerText).join()"),
              "first,second");
    EXPECT_THAT(user.Messages, IsEmpty());
}

TEST_F(BrowserBooks, NothingOfThePreviousBookIsLeft)
{
    const auto book = [](const std::string& word) -> std::vector<Page> {
        const std::string picture = "<svg xmlns='http://www.w3.org/2000/svg' height='9' width='" +
                                    std::to_string(word.size()) + "'/>";
        return {{"a.htm", word + "<script src=a.js></script><img src=a.svg>"},
                {"a.js", "word = '" + word + "'"},
                {"a.svg", picture},
                {"b.htm", word}};
    };
    const std::string seen = "[document.body.innerText, word, document.images[0].width].join()";
    Open(book("one"));
    EXPECT_EQ(Value(seen), "one,one,3");
    Value("location = 'b.htm'");
    ASSERT_TRUE(Shows("b.htm"));

    Open(book("second"));
    EXPECT_EQ(Value(seen), "second,second,6");
    EXPECT_TRUE(Becomes("history.length", "1"));

    Choose("mmClose");
    EXPECT_TRUE(ShowsWelcomePage());
    EXPECT_FALSE(View->GetPageStream("a.htm"));
}

TEST_F(BrowserBooks, TheFolderOfTheLastBookIsKeptEvenWhileAnEditorRuns)
{
    const std::string path = WriteBook({{"a.htm", "a"}});
    std::optional<maker::TfrmView> editorsWindow(std::in_place);
    ModalUser user;
    user.ThenChoose(path);
    Choose("mmOpen");
    ASSERT_TRUE(Shows("a.htm"));
    View.reset();
    editorsWindow.reset();

    Restart();
    user.Then([&](QWidget& dialog) {
        EXPECT_EQ(FromQString(dynamic_cast<QFileDialog&>(dialog).directory().path()), Home / "books");
        dialog.close();
    });
    Choose("mmOpen");
}

TEST_F(BrowserBooks, LanguageFilesReachEveryKindOfText)
{
    maker::ApplyLanguage(
        WriteText(Home / "x.lng", "[frmView]\nlblQbkFile.Caption=Buch\nmmFont.Caption=Schrift\n"));
    EXPECT_EQ(Get<QMenu>("mmFont").title(), "Schrift");
    ModalUser user;
    user.Then([](QWidget& dialog) {
        EXPECT_TRUE(dynamic_cast<QFileDialog&>(dialog).nameFilters().at(0).startsWith("Buch(*.qbk)"));
        dialog.close();
    });
    Choose("mmOpen");

    const Profile saved(ReadText(maker::DefaultLanguageFile));
    const std::pair<const char*, const char*> texts[] = {
        {"mmCashe.Caption", "Clear &Cashe"},      {"btnForword.Hint", "Forword"},
        {"pmBookmark10.Caption", "Bookmark(&9)"}, {"pmLargest.Caption", "Lar&gest"},
        {"lsvResult.1.Caption", "File Name"},     {"lblFountText.Caption", "Found: "},
        {"pmAllFile.Caption", "&All Files"},      {"chkSensitive.Caption", "Case Sensitive"},
    };
    for (const auto& [key, text] : texts)
        EXPECT_EQ(saved.ReadString("frmView", key), text) << key;
}

TEST_F(BrowserBooks, AnswersEveryRangeThatAPageAsksFor)
{
    Open(RangeRequestPages());
    EXPECT_TRUE(Becomes("document.title", RangeAnswers())) << Value("document.title");
}

TEST_F(BrowserBooks, ShowsPicturesNamedWithDoubledSlashes)
{
    Open({
        {"Common_Content/index.htm",
         Html("Handbook", "<img src='images//left.png'><img src='../Common_Content//images///right.png'>"
                          "<img src='images//both.png'><img src='images/both.png'>")},
        {"Common_Content/images/left.png", PngPicture(120, 60, qRgb(200, 30, 30))},
        {"Common_Content/images/right.png", PngPicture(80, 60, qRgb(30, 30, 200))},
        // An entry that has the name as asked keeps it.
        {"Common_Content/images//both.png", PngPicture(30, 60, qRgb(30, 160, 30))},
        {"Common_Content/images/both.png", PngPicture(60, 60, qRgb(200, 200, 30))},
    });
    EXPECT_TRUE(Becomes("[...document.images].map(picture => picture.naturalWidth).join()", "120,80,30,60"));
}

} // namespace
} // namespace qb::test
