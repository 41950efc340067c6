// Taking the book, or the whole window, away from under a search, an export or a prompt.
#include "common/app/Messages.h"
#include "platform/system/Folder.h"
#include "tests/browser/ViewFixture.h"

#include <QLineEdit>
#include <QTreeView>

namespace qb::test {
namespace {

enum class Work { Search, Export, PagePrompt, BookPrompt };
enum class Interruption { CloseBook, ChangeBook, CloseWindow };

class BrowserInterruptions : public ViewFixture,
                             public testing::WithParamInterface<std::tuple<Work, Interruption>> {
protected:
    ~BrowserInterruptions() override { Application.setProperty("terminated", false); }

    /// Every kind of work stops at a password prompt, which is the moment to interrupt it.
    void Start(Work work, ModalUser& user, const ModalUser::Step& atPrompt)
    {
        if (work == Work::Export) {
            CreateFolders(Folder);
            user.ThenChoose(Folder);
        }
        user.Then(atPrompt);

        switch (work) {
        case Work::Search:
            Get<QLineEdit>("edtTest").setText("word");
            return Get<QPushButton>("btnFindAll").click();
        case Work::Export:
            return Choose("mmSaveAs");
        case Work::PagePrompt:
            return Select(1);
        case Work::BookPrompt:
            return View->OpenBook(WriteBook(Book, Permissive().Protect("key")));
        }
    }

    void Interrupt(Interruption interruption)
    {
        switch (interruption) {
        case Interruption::CloseBook:
            return View->CloseBook();
        case Interruption::ChangeBook:
            return View->OpenBook(WriteBook({{"other.htm", "other"}}));
        case Interruption::CloseWindow:
            return Choose("mmExit");
        }
    }

    const std::string Folder = Home / "out";
    const std::vector<Page> Book{
        {"a.htm", "word"}, {.Name = "b.htm", .Content = "word", .Password = "key"}, {"c.htm", "word"}};
};

TEST_P(BrowserInterruptions, TheWorkEndsWhereItWas)
{
    const Work work = std::get<Work>(GetParam());
    const Interruption interruption = std::get<Interruption>(GetParam());
    const std::string path = Open(Book);
    Choose("mmAddBookmarks");

    ModalUser user;
    bool answered = false;
    const auto start = [&] {
        Start(work, user, [&](QWidget& prompt) {
            Interrupt(interruption);
            Typing("key")(prompt);
            answered = true;
        });
    };
    if (interruption == Interruption::CloseWindow) {
        QTimer inTheLoop;
        inTheLoop.setSingleShot(true);
        inTheLoop.callOnTimeout(start);
        inTheLoop.start();
        QApplication::exec();
        EXPECT_TRUE(maker::Terminated());
        EXPECT_THAT(user.Messages, IsEmpty());
    } else {
        start();
        ASSERT_TRUE(WaitUntil([&] { return answered; }));
        const bool changed = interruption == Interruption::ChangeBook;
        EXPECT_TRUE(changed ? Shows("other.htm") : ShowsWelcomePage());
        EXPECT_EQ(ContentList(), changed ? Texts{"other.htm"} : Texts{});
        EXPECT_EQ(Enabled("btnFindAll"), changed);
    }
    EXPECT_EQ(Get<QTreeView>("lsvResult").model()->rowCount(), work == Work::Search ? 1 : 0);
    if (work == Work::Export) {
        EXPECT_EQ(ReadTree(Folder), (FileTree{{"a.htm", "word"}}));
    }
    EXPECT_FALSE(QGuiApplication::overrideCursor());

    View.reset();
    EXPECT_FALSE(Pages.OnGetData);
    EXPECT_EQ(BookmarkFile().Read().ReadString(StringDigestText(path), "0"), "3;0;0;");
}

std::string NameOfCase(const testing::TestParamInfo<std::tuple<Work, Interruption>>& info)
{
    const std::string works[] = {"Search", "Export", "PagePrompt", "BookPrompt"};
    const std::string interruptions[] = {"CloseBook", "ChangeBook", "CloseWindow"};
    const auto [work, interruption] = info.param;
    return interruptions[static_cast<int>(interruption)] + "During" + works[static_cast<int>(work)];
}

INSTANTIATE_TEST_SUITE_P(, BrowserInterruptions,
                         testing::Combine(testing::Values(Work::Search, Work::Export, Work::PagePrompt,
                                                          Work::BookPrompt),
                                          testing::Values(Interruption::CloseBook, Interruption::ChangeBook,
                                                          Interruption::CloseWindow)),
                         NameOfCase);

} // namespace
} // namespace qb::test
