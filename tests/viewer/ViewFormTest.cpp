// The viewer's windows in the test's own process, for what cannot be seen from outside.
#include "viewer/ViewForm.h"

#include "common/protocol/Protocol.h"
#include "platform/windows/qt/QtWindow.h"
#include "tests/support/Books.h"
#include "tests/support/Desktop.h"
#include "tests/support/Files.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"
#include "viewer/AboutForm.h"
#include "viewer/Commands.h"
#include "viewer/Globals.h"
#include "viewer/OptionForm.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <gmock/gmock.h>

#include <set>

namespace qb::viewer {
namespace {

using namespace test;
using testing::ElementsAre;

template <typename Control>
Control* ChildOf(const TWinControl& parent)
{
    for (int i = 0; i < parent.ControlCount(); ++i)
        if (auto* control = dynamic_cast<Control*>(&parent.GetControl(i)))
            return control;
    return nullptr;
}

class ViewForm : public testing::Test {
protected:
    ViewForm() { EXPECT_TRUE(server_.Start({})); }

    TfrmView& Open(ByteSpan package)
    {
        application_.emplace();
        ProgramFile = WriteText(folder / "100%s.exe", AsText(package));
        view = &Application->CreateForm<TfrmView>();
        view->Show();
        return *view;
    }

    void Command(int id) const { view->Perform(MessageId::Command, id); }
    QToolButton* Button(int id) const
    {
        return WidgetOf(*view->Handle()).findChild<QToolButton*>("ToolButton" + QString::number(id));
    }
    TTreeView* Tree() const
    {
        return ChildOf<TTreeView>(ChildOf<TSplitter>(*view) ? Pane() : static_cast<TWinControl&>(*view));
    }
    TPanel& Pane() const { return *ChildOf<TPanel>(*view); }

    /// All that the flag word decides: "-id" for each disabled command, and a word for each thing shown.
    std::set<std::string> State() const
    {
        std::set<std::string> state;
        for (int id = 0; id <= tbExit; ++id)
            if (const TMenuItem* item = FindMenuItemById(id);
                item ? !item->Enabled() : Button(id) && !Button(id)->isEnabled())
                state.insert('-' + std::to_string(id));

        TMyWebBrowser& browser = *ChildOf<TMyWebBrowser>(*view);
        bool cancel = false;
        browser.OnNewWindow2(browser, cancel);
        const auto* menuBar = WidgetOf(*view->Handle()).findChild<QMenuBar*>();
        const std::pair<const char*, bool> things[] = {
            {"menu bar", menuBar && menuBar->isVisible()},
            {"toolbar", ChildOf<TToolBar>(*view)},
            {"status bar", ChildOf<TStatusBar>(*view)},
            {"tree", Tree()},
            {"pane", Tree() && Tree()->Handle()->IsVisible() && FindMenuItemById(mmContent)->Checked() &&
                         Button(tbContent)->isChecked()},
            {"engine's menu", browser.EnableContext},
            {"new windows", !cancel},
        };
        for (const auto& [thing, present] : things)
            if (present)
                state.insert(thing);
        return state;
    }

    TempFolder folder;
    TfrmView* view = nullptr;

private:
    WindowSystem windows_;
    ComServer server_{OurNSHandlerClass(ViewerPages)};
    TProtocol protocol_;
    std::optional<TAppilcation> application_;
};

TEST_F(ViewForm, EachFlagChangesExactlyItsOwn)
{
    using enum BookFlag;
    const auto bit = [](BookFlag flag) { return 1U << static_cast<unsigned>(flag); };
    const std::pair<std::uint32_t, std::vector<std::string>> cases[] = {
        {bit(DisableCopy), {"-18", "-79"}},
        {bit(DisableSearch), {"-19", "-80", "-102"}},
        {bit(DisablePrint), {"-11", "-103"}},
        {bit(DisablePrintPreview), {"-10"}},
        {bit(DisablePageSetup), {"-9"}},
        {bit(DisableSelect), {"-17", "-78"}},
        {bit(DisablePopWnd), {"new windows"}},
        {bit(DisablePopMenu), {"engine's menu"}},
        {bit(DisableFont), {"-21", "-101"}},
        {bit(DisableContent), {"-15", "-105", "tree"}},
        {bit(DisableSave), {"-2", "-89"}},
        {bit(DisableBookMark), {"-27", "-104"}},
        {bit(ShowContent), {"pane"}},
        {bit(AutoScroll), {"-49"}},
        {bit(ShowMenu), {"menu bar"}},
        {bit(ShowToolBar), {"toolbar"}},
        {bit(ShowStatus), {"status bar"}},
        {bit(DisableQuery), {}},
        {bit(DisableDeCompile), {}},
        // Every bit that has no name, all at once.
        {1U << 15 | 0x3FU << 19 | 0x1FU << 27, {}},
    };
    const auto stateWith = [&](std::uint32_t flipped) {
        FixedOptions options;
        options.Options.Switches = {};
        options.Set(ShowToolBar);
        options.Options.Switches.Word ^= flipped;
        Open(MakePackage({{"a.htm"}}, options));
        return State();
    };

    const std::set<std::string> plain = stateWith(0);
    EXPECT_THAT(plain, testing::IsSupersetOf(
                           {"toolbar", "tree", "engine's menu", "new windows", "-29", "-31", "-65"}));
    EXPECT_EQ(plain.size(), 4U + 2 * 11);
    for (const auto& [bits, changes] : cases) {
        std::vector<std::string> changed;
        std::ranges::set_symmetric_difference(plain, stateWith(bits), std::back_inserter(changed));
        EXPECT_THAT(changed, testing::UnorderedElementsAreArray(changes)) << "bits " << std::hex << bits;
    }
}

TEST_F(ViewForm, EveryItemHasItsId)
{
    FixedOptions options;
    ViewStringTable numbers;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = std::to_string(i);
    options.Extra.ViewerText = JoinViewStrings(numbers);
    Open(MakePackage({{"a.htm"}}, options));

    std::string captions;
    for (int id = 0; FindMenuItemById(id); ++id)
        captions += (FindMenuItemById(id)->Menu ? "|" : FindMenuItemById(id)->Caption) + ' ';
    const std::string bookmarks =
        "21 22 - 20(&0) 20(&1) 20(&2) 20(&3) 20(&4) 20(&5) 20(&6) 20(&7) 20(&8) 20(&9) ";
    EXPECT_EQ(
        captions,
        "| 0 30 - 1 2 3 4 - 5 6 7 - 8 9 10 - 11 12 13 - 14 15 16 17 18 19 20 " + bookmarks +
            "23 24 25 26 - 27 28 29 35 36 35 | " + bookmarks +
            "| 15 16 17 18 19 | 1 2 3 4 - 11 12 13 - 24 25 26 27 - 8 | 30 - 31 32 | &Hide Main Menu - ");
    EXPECT_TRUE(Button(97) && Button(107));

    Command(pmFirstFontSize);
    EXPECT_TRUE(FindMenuItemById(22)->Checked() && !FindMenuItemById(24)->Checked() &&
                !FindMenuItemById(69)->Checked());
}

TEST_F(ViewForm, TheTreeListsPagesOrAllFilesAndABadBrandIsLeftOut)
{
    FixedOptions options;
    options.Extra.Gif = ToBytes("GIF89a and then no picture at all");
    Open(MakePackage({{"a.htm", "", "Title"}, {"b.png"}, {"c.HTML"}}, options));
    EXPECT_FALSE(ChildOf<TGIFImg>(*view));

    const auto nodes = [&] {
        std::string texts;
        for (int i = 0; i < Tree()->Count(); ++i)
            texts += std::string(Tree()->GetNode(i).Text()) + ' ';
        return texts;
    };
    EXPECT_EQ(nodes(), "Title c.HTML ");
    Command(pmAllFiles);
    EXPECT_EQ(nodes(), "a.htm b.png c.HTML ");
    EXPECT_TRUE(FindMenuItemById(pmAllFiles)->Checked() && !FindMenuItemById(pmHtmlFiles)->Checked());
}

TEST_F(ViewForm, SaysWhyABookCannotBeOpened)
{
    ModalUser user;
    EXPECT_THROW(Open({}), Halt);
    user.ThenCancel();
    EXPECT_THROW(Open(MakePackage({{"a.htm"}}, FixedOptions().Protect("secret"))), Halt);
    EXPECT_THAT(user.Messages,
                ElementsAre('"' + ProgramFile + "\" are corrupt!", "This file requires password!"));
}

TEST_F(ViewForm, SaysThatADamagedPageEndsTheProgram)
{
    Bytes package = MakePackage({{"a.htm", "spoil me"}});
    package[AsText(package).find("spoil me")] ^= 1;
    ModalUser user;
    Open(package);
    EXPECT_TRUE(WaitUntil([&] { return view->IsDestroyed(); }));
    EXPECT_THAT(user.Messages, ElementsAre("This page are corrupt!\nProgram will terminate."));
}

TEST_F(ViewForm, NoBookmarkIsTakenOnceADamagedPageHasClosedTheBook)
{
    Bytes package = MakePackage({{"a.htm", "a"}, {"b.htm", "spoil me"}});
    package[AsText(package).find("spoil me")] ^= 1;
    TMyWebBrowser& browser = *ChildOf<TMyWebBrowser>(Open(package));
    ASSERT_TRUE(WaitUntil([&] { return browser.Document() && !browser.Busy(); }));
    Command(mmAddBookmark);
    ASSERT_TRUE(FindMenuItemById(mmFirstBookmark)->Enabled());

    // The book is closed by the time the message is up, and the window goes only after it.
    bool told = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || std::exchange(told, true))
            return;
        Command(mmAddBookmark);
        Command(pmAddBookmark);
        box->accept();
    });
    user.start(10);
    browser.Navigate("zov://qbk/b.htm");
    EXPECT_TRUE(WaitUntil([&] { return view->IsDestroyed(); }));
    EXPECT_TRUE(told);
    EXPECT_FALSE(FindMenuItemById(mmFirstBookmark + 1)->Enabled());
}

TEST_F(ViewForm, TheStatusBarShowsTheLinkUnderTheMouse)
{
    Open(MakePackage({{"a.htm", "<a href=b.htm style='position:fixed; inset:0'>b</a>"}}));
    const auto& bar = *WidgetOf(*view->Handle()).findChild<QStatusBar*>();
    const Point inside = ChildOf<TMyWebBrowser>(*view)->ClientToScreen({100, 100});
    int wobble = 0;
    EXPECT_TRUE(WaitUntil([&] {
        Xdotool({"mousemove", std::to_string(inside.X + ++wobble % 2), std::to_string(inside.Y)});
        return bar.currentMessage() == "zov://qbk/b.htm";
    }));
}

TEST_F(ViewForm, AnExportCountsWhatItWroteAndSurvivesCommandsAndClosing)
{
    Open(MakePackage({{"a.htm", "a"}, {"blocked/b.txt", "b"}, {"c.txt", "c", "", "secret"}, {"d.txt", "d"}}));
    const TempFolder first;
    WriteText(first / "blocked", "a file in the way");

    ModalUser user;
    user.ThenChoose(first.Path()).Then([&](QWidget& prompt) {
        Command(mmExport);
        Command(pmAllFiles);
        prompt.close();
    });
    Command(mmExport);
    EXPECT_THAT(user.Messages, ElementsAre("2 files was extracted!"));

    const TempFolder second;
    user.ThenChoose(second.Path()).Then([&](QWidget&) { view->Close(); });
    Command(mmExport);
    EXPECT_EQ(ReadTree(second.Path()), (FileTree{{"a.htm", "a"}, {"blocked/b.txt", "b"}}));
    EXPECT_EQ(user.Messages.size(), 1U);
}

TEST_F(ViewForm, ThePreviewsOwnButtonsPrintAndSetUpPagesOnlyWhereTheBookAllows)
{
    FixedOptions options;
    options.Set(BookFlag::DisablePrint).Set(BookFlag::DisablePageSetup);
    for (const bool allowed : {true, false}) {
        Open(MakePackage({{"a.htm", Html("A", "The first page")}}, allowed ? FixedOptions() : options));
        Command(mmPrintPreview);
        QPrintPreviewDialog* preview = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            return (preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) !=
                   nullptr;
        }));
        QToolBar& bar = *preview->findChild<QToolBar*>();
        std::map<std::string, QWidget*> buttons;
        for (QAction* const action : bar.actions())
            for (const char* text : {"Print", "Page setup", "Portrait", "Landscape"})
                if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", text))
                    buttons[text] = bar.widgetForAction(action);
        ASSERT_EQ(buttons.size(), 4U);
        for (const auto& [text, button] : buttons)
            EXPECT_EQ(button->isEnabled(), allowed) << text;

        preview->close();
        view->Close();
    }
}

TEST_F(ViewForm, TheDialogsGrowWithTheBooksTexts)
{
    const std::string wordy =
        "A text that is a good deal longer than the designer of this dialog ever expected";
    FixedOptions options;
    ViewStringTable texts;
    texts.fill(wordy);
    options.Extra.ViewerText = JoinViewStrings(texts);
    options.Extra.AboutText = wordy + "\r\n" + wordy + "\r\n" + wordy + wordy + "\r\n2\r\n3";
    Open(MakePackage({{"a.htm"}}, options));

    for (TForm* dialog : std::initializer_list<TForm*>{&Application->CreateForm<TfrmAbout>(),
                                                       &Application->CreateForm<TfrmOption>()}) {
        dialog->Show();
        for (int i = 0; i < dialog->ControlCount(); ++i) {
            const TWinControl& control = dialog->GetControl(i);
            EXPECT_LE(control.SizeForCaption(control.GetWidth()).Height, control.GetHeight())
                << control.Caption();
            EXPECT_TRUE(
                dialog->GetClientRect().Contains({control.BoundsRect().Right, control.BoundsRect().Bottom}));
        }
    }
}

TEST_F(ViewForm, AHugeScrollIntervalDoesNotComeRoundAsAShortOne)
{
    TScrollWnd scroller(Open(MakePackage({{"a.htm"}})));
    scroller.SetInterval(4'294'968);
    EXPECT_GT(dynamic_cast<TTimer&>(view->GetControl(view->ControlCount() - 1)).Interval(), 2'000'000'000U);
}

} // namespace
} // namespace qb::viewer
