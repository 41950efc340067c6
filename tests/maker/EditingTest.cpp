// Shaping the project in the list. It starts as apple.htm, berry.htm, index.html, chérry.htm, notes.txt.
#include "common/app/MyWebBrowser.h"
#include "maker/FindForm.h"
#include "tests/maker/Editor.h"
#include "tests/support/Books.h"

#include <QHeaderView>
#include <QWindow>

namespace qb::test {
namespace {

using namespace maker;
using namespace testing;

struct Editing : Editor {
    void SetUp() override { Start({Site.Path()}); }

    static QPoint OnScreen(const QWidget& widget, QPoint point)
    {
        const ScreenArea window = AreaOf(frmMain->winId());
        return QPoint(window.X, window.Y) + widget.mapTo(frmMain, point);
    }

    static QPoint PlaceOf(int row)
    {
        return OnScreen(*List().viewport(),
                        List().visualRect(List().Model().index(row, NameColumn)).center());
    }

    static ModalUser::Step Type(const char* edit, const char* text)
    {
        return [=](QWidget& dialog) {
            EXPECT_THAT(ClippedControls(dialog), IsEmpty());
            Find<QLineEdit>(dialog, edit).setText(text);
            Activate(dialog);
            PressKeys({"Return"});
            WaitUntil([&] { return !dialog.isVisible(); });
        };
    }

    OpenedBook Compiled(ModalUser& user, const Names& passwords = {})
    {
        user.ThenChoose(Out / "book", 1);
        Choose("mmCreate");
        return OpenedBook(Out / "book.qbk", passwords);
    }
};

TEST_F(Editing, MenusOfferWhatTheSelectionAllows)
{
    const auto enabled = [](const char* menuName) {
        auto& menu = Find<QMenu>(*frmMain, menuName);
        Q_EMIT menu.aboutToShow();
        std::string names;
        for (const QAction* item : menu.actions())
            if (item->isEnabled() && !item->isSeparator())
                names += FromQString(item->objectName().mid(2)) + ' ';
        return names;
    };
    Select({0});
    EXPECT_EQ(
        enabled("mmEdit"),
        "MoveDown MoveBottom Select InvertSelect Find Delete Clear EditTitle ShellEdit LimitPage ClearPage ");
    EXPECT_TRUE(Item("mmHomePage").isEnabled());
    Select({4});
    EXPECT_EQ(
        enabled("pmFile"),
        "New AddFiles MoveUp Movetop Select InvertSelect Find Delete Clear ShellEdit Encrypt ClearEnc ");
    EXPECT_FALSE(Item("mmHomePage").isEnabled());
    Choose("mmClear");
    EXPECT_EQ(enabled("mmEdit"), "");
}

TEST_F(Editing, SelectedFileIsPreviewedAndCanBeOpened)
{
    const auto& web = Find<TMyWebBrowser>(*frmMain, "Web");
    Select({1});
    EXPECT_TRUE(WaitUntil([&] { return web.LocationURL() == "file://" + Site / "berry.htm"; }));
    Choose("mmShellEdit");
    EXPECT_TRUE(WaitUntil([&] { return ShellOpened().ends_with(Site / "berry.htm\n"); }));
    Choose("mmNew");
    EXPECT_TRUE(WaitUntil([&] { return web.LocationURL() == "zov://res/index.htm"; }));
}

TEST_F(Editing, OrderMarksAndTitlesReachTheBook)
{
    ModalUser user;
    Select({1, 3});
    Choose("mmMoveTop");
    Choose("mmMoveDown");
    EXPECT_THAT(Captions(), ElementsAre("apple.htm", "berry.htm", "chérry.htm", "index.html", "notes.txt"));
    EXPECT_THAT(List().SelectedRows(), ElementsAre(1, 2));

    user.Then(Type("edtPass", " \ta rather long password ")).Then(Type("edtPass", "  "));
    Choose("mmLimitPage");
    Select({2});
    Choose("pmEncrypt");

    user.Then(Type("edtTitle", " Cherries ")).ThenCancel();
    Choose("mmEditTitle");
    Choose("mmEditTitle");
    Choose("mmHomePage");
    Choose("mmMoveBottom");

    OpenedBook book = Compiled(user, {"a rather long password"});
    EXPECT_THAT(book.Names(),
                ElementsAre("apple.htm", "berry.htm", "index.html", "notes.txt", "sub dir/chérry.htm"));
    EXPECT_EQ(book.HomePage(), "sub dir/chérry.htm");
    EXPECT_EQ(book.Items().GetItem(4)->Title, "Cherries");
    EXPECT_EQ(book.Pages(), SmallSite());
    EXPECT_THAT(book.Prompts, SizeIs(1));
}

TEST_F(Editing, TitleThatIsLeftAloneKeepsItsBytes)
{
    WriteText(Site / "index.html", "<meta charset=gbk>" + Html("\xC4\xE3\xBA\xC3"));
    const std::string title = "\xE4\xBD\xA0\xE5\xA5\xBD";
    Drop({Site.Path()});
    ModalUser user;
    user.Then([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit Tilte");
        Find<QPushButton>(dialog, "btnOk").click();
    });
    Choose("mmEditTitle");
    EXPECT_EQ(List().Project()[2].Entry.Title, title);
}

TEST_F(Editing, DeletingTheHomePageDisablesCompile)
{
    Select({1, 4});
    Choose("mmInvertSelect");
    Press({"Delete"});
    ASSERT_TRUE(WaitUntil([] { return Captions() == Names{"berry.htm", "notes.txt"}; }));
    EXPECT_THAT(StatusPanels(), IsSupersetOf({"HomePage: ", "Count: 2"}));
    EXPECT_FALSE(Item("mmCreate").isEnabled());
    EXPECT_EQ(ReadTree(Site.Path()), SmallSite());
}

TEST_F(Editing, HeaderClickSortsAndTheOrderOutlastsTheProject)
{
    Activate(*frmMain);
    const QHeaderView& header = *List().header();
    const QPoint size = OnScreen(header, {header.sectionPosition(SizeColumn) + 30, header.height() / 2});
    ClickAt(size.x(), size.y());
    const Names largestFirst{"apple.htm", "chérry.htm", "index.html", "berry.htm", "notes.txt"};
    ASSERT_TRUE(WaitUntil([&] { return Captions() == largestFirst; }));

    Drop({Site.Path()});
    EXPECT_EQ(Captions(), largestFirst);
}

TEST_F(Editing, DraggedItemLandsBehindItsTarget)
{
    Activate(*frmMain);
    const QPoint from = PlaceOf(0);
    const QPoint to = PlaceOf(3);
    const auto text = [](int number) { return std::to_string(number); };
    Xdotool({"mousemove", text(from.x()), text(from.y()), "mousedown", "1"});
    ASSERT_TRUE(WaitUntil([] { return List().Selected() == 0; }));

    // A drag has a message loop of its own, so the hand works from a timer: it moves on until the list has
    // seen the drag arrive, and then lets go.
    struct Hand : QObject {
        bool Arrived = false;
        bool eventFilter(QObject* /*list*/, QEvent* event) override
        {
            Arrived |= event->type() == QEvent::DragMove;
            return false;
        }
    } hand;
    List().viewport()->installEventFilter(&hand);
    QTimer timer;
    std::optional<Process> move;
    timer.callOnTimeout([&, step = 0]() mutable {
        if (move && move->Running())
            return;
        if (hand.Arrived)
            timer.stop();
        move.emplace(hand.Arrived ? Command{"xdotool", "mouseup", "1"}
                                  : Command{"xdotool", "mousemove", text(to.x() + ++step % 9), text(to.y())});
    });
    timer.start(10);

    ASSERT_TRUE(WaitUntil([] { return Captions().front() != "apple.htm"; }));
    EXPECT_THAT(Captions(), ElementsAre("berry.htm", "index.html", "chérry.htm", "apple.htm", "notes.txt"));
    EXPECT_THAT(List().SelectedRows(), ElementsAre(3));
}

TEST_F(Editing, RenamedHomePageIsStillCompiled)
{
    const auto rename = [](const std::string& name) {
        Press({"F2"});
        ASSERT_TRUE(WaitUntil([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }));
        TypeText(name);
        PressKeys({"Return"});
        ASSERT_TRUE(WaitUntil([] { return List().hasFocus(); }));
    };
    // F2 renames only while Edit Title is disabled.
    Select({4});
    Q_EMIT Find<QMenu>(*frmMain, "mmEdit").aboutToShow();
    List().Select(2);
    rename("apple.htm");
    EXPECT_EQ(Captions()[2], "index.html");
    rename("start.htm");
    EXPECT_EQ(Captions()[2], "start.htm");
    EXPECT_EQ(StatusPanels().front(), "HomePage: " + Site / "start.htm");

    ModalUser user;
    OpenedBook book = Compiled(user);
    EXPECT_EQ(book.HomePage(), "start.htm");
    EXPECT_EQ(book.Pages(), ReadTree(Site.Path()));
}

TEST_F(Editing, FindWalksThroughTheMatches)
{
    WriteText(Site / "sub dir/INDEX.htm", "");
    Drop({Site.Path()});
    Choose("mmFind");
    auto& name = Find<QLineEdit>(*frmFind, "edtPageName");
    auto& find = Find<QPushButton>(*frmFind, "btnFind");
    auto& next = Find<QPushButton>(*frmFind, "btnNext");
    EXPECT_THAT(ClippedControls(*frmFind), IsEmpty());
    const ModalUser user;

    name.setText(" ind ");
    Find<QCheckBox>(*frmFind, "chkPart").setChecked(true);
    find.click();
    EXPECT_THAT(List().SelectedRows(), ElementsAre(2));
    next.click();
    EXPECT_THAT(List().SelectedRows(), ElementsAre(3));
    next.click();
    EXPECT_THAT(List().SelectedRows(), IsEmpty());
    EXPECT_THAT(user.Messages, ElementsAre("Can''t find \"ind\""));
    EXPECT_FALSE(next.isEnabled());

    find.click();
    Find<QPushButton>(*frmFind, "btnCancel").click();
    Choose("mmFind");
    EXPECT_EQ(name.text(), "");
    EXPECT_FALSE(next.isEnabled());
}

TEST_F(Editing, FindDialogDoesNotCoverAModalDialog)
{
    const auto onTop = [] { return frmFind->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); };
    Choose("mmFind");
    ModalUser user;
    user.Then([&](QWidget& dialog) {
        EXPECT_FALSE(onTop());
        dialog.close();
    });
    Choose("mmLimitPage");
    EXPECT_TRUE(onTop());
}

} // namespace
} // namespace qb::test
