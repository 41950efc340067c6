#include "platform/system/ScopeExit.h"
#include "platform/windows/Screen.h"
#include "tests/framework/Fixture.h"

#include <QPointer>

namespace qb::viewer {
namespace {

using testing::HasSubstr;

class Dialog : public TForm {
public:
    Dialog(TWinControl* parent, WindowStyles style = {WindowStyle::Caption, WindowStyle::SystemMenu})
        : TForm(parent)
    {
        SetStyle(style);
        SetBounds(20, 20, 200, 100);
    }

    TButton& Button = InsertControl<TButton>();
    bool Frees = false;
    int Refusals = 0;

protected:
    bool FreeOnClose() override { return Frees; }
    bool CanCloseModal() override { return Refusals-- <= 0; }
};

std::string PropertiesOf(const TForm& form)
{
    return test::Run({"xprop", "-id", std::to_string(WidgetOf(form).winId())});
}

class Forms : public FrameworkTest {
protected:
    Dialog& dialog = app.CreateForm<Dialog>();
};

TEST_F(Forms, TheFirstIsTheMainFormCentredAndTallerByItsCaption)
{
    EXPECT_TRUE(form.IsMainForm());
    EXPECT_FALSE(dialog.IsMainForm());
    EXPECT_EQ(form.ControlCount(), 1) << "one hint window";
    EXPECT_EQ(form.BoundsRect(), Rect::At({240, 212}, {800, 600 + CaptionHeight()}));

    form.SetCaption("<b>A [*] & B</b>");
    form.Show();
    const test::ScreenArea area = test::AreaOf(test::WaitForWindow("<b>A [*] & B</b>"));
    EXPECT_EQ((Size{area.Width, area.Height}), (Size{800, 600}));
    EXPECT_THAT(PropertiesOf(form), HasSubstr("Icon (32 x 32)"));
}

TEST_F(Forms, AButtonEndsTheModalLoopWhileOtherFormsTakeNoInput)
{
    int clicksBehind = 0;
    form.OnClick = [&](TWinControl&) { ++clicksBehind; };
    ShowAndActivate(form);
    dialog.Button.OnClick = [&](TWinControl&) { ++dialog.Button.ModalResult; };
    dialog.Refusals = 1;

    test::ModalUser user;
    for (const int result : {2, 3}) {
        user.Then([&, result](QWidget&) {
            ClickOn(form, {700, 500});
            test::Click(WidgetOf(dialog.Button));
            EXPECT_TRUE(WaitUntil([&] { return dialog.ModalResult == result; }));
        });
    }
    EXPECT_EQ(dialog.ShowModal(), 3);
    EXPECT_FALSE(dialog.Handle()->IsVisible());
    EXPECT_EQ(clicksBehind, 0);

    ClickOn(form, {700, 500});
    EXPECT_TRUE(WaitUntil([&] { return clicksBehind == 1; }));
}

TEST_F(Forms, TheCloseBoxCancelsAndHidesADialog)
{
    for (int round = 0; round < 2; ++round) {
        test::ModalUser user;
        user.Then([&](QWidget& window) {
            test::Activate(window);
            test::PressKeys({"alt+F4"});
            WaitUntil([&] { return !window.isVisible(); });
        });
        EXPECT_EQ(dialog.ShowModal(), mrCancel);
    }
    EXPECT_FALSE(dialog.IsDestroyed());
}

TEST_F(Forms, StylesReachTheWindowManager)
{
    class Fixed : public TForm {
    public:
        explicit Fixed(TWinControl* parent) : TForm(parent) { DialogStyle = true; }
    };
    auto& fixed = app.CreateForm<Fixed>();
    ShowAndActivate(form);
    ShowAndActivate(fixed);
    EXPECT_THAT(PropertiesOf(form), testing::AllOf(HasSubstr("ACTION_RESIZE"), HasSubstr("ACTION_MAXIMIZE")));
    EXPECT_THAT(PropertiesOf(fixed),
                testing::AllOf(HasSubstr("ACTION_MINIMIZE"), Not(HasSubstr("ACTION_RESIZE")),
                               Not(HasSubstr("ACTION_MAXIMIZE"))));

    auto& progress = app.CreateForm<Dialog>(WindowStyles{WindowStyle::Caption, WindowStyle::TopMost});
    progress.Owner = &form;
    ShowAndActivate(progress);
    const QString owner = QString::number(WidgetOf(form).winId(), 16);
    EXPECT_THAT(PropertiesOf(progress),
                HasSubstr("WM_TRANSIENT_FOR(WINDOW): window id # 0x" + FromQString(owner)));
    EXPECT_THAT(PropertiesOf(progress), HasSubstr("_NET_WM_STATE_ABOVE"));
    WidgetOf(progress).close();
    app.ProcessMessages();
    EXPECT_TRUE(progress.Handle()->IsVisible());
}

TEST_F(Forms, AFormOfTheScreensSizeStaysOnTheScreen)
{
    form.SetBoundsRect(Rect::At({}, {ScreenRect.Width(), ScreenRect.Height() + CaptionHeight()}));
    ShowAndActivate(form);
    const test::ScreenArea area = test::AreaOf(WidgetOf(form).winId());
    EXPECT_GT(area.Height, ScreenRect.Height() - 50);
    EXPECT_LE(area.Y + area.Height, ScreenRect.Height());
}

TEST_F(Forms, TheMainFormClosedUnderNestedLoopsEndsThemAllAndIsFreedLast)
{
    const QPointer window(&WidgetOf(form));
    std::vector<std::string> log;
    form.OnDestroy = [&](TWinControl&) { log.emplace_back("destroyed"); };
    form.OnMenuCommand = [&](TWinControl&, int) {
        dialog.Handle()->Post(MessageId::Command);
        EXPECT_EQ(dialog.ShowModal(), mrCancel);
        app.ProcessMessages();
        log.emplace_back(window ? "dialog ended" : "freed too early");
    };
    dialog.OnMenuCommand = [&](TWinControl&, int) {
        form.Handle()->Post(MessageId::Close);
        form.Handle()->Post(MessageId::Close);
        ShowAppMessage("Nobody answers this", BoxIcon::Information);
        log.emplace_back("box ended");
    };
    form.Handle()->Post(MessageId::Command);
    app.Run();

    EXPECT_THAT(log, ElementsAre("destroyed", "box ended", "dialog ended"));
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(app.HasMainForm());
    app.Run();
}

TEST_F(Forms, AModalFormMayFreeItselfFromItsOwnButton)
{
    const QPointer window(&WidgetOf(dialog));
    dialog.Frees = true;
    dialog.Button.OnClick = [&](TWinControl&) { dialog.Close(); };
    dialog.Button.HandleNeeded();
    Later([&] {
        dialog.Button.Handle()->Post(MessageId::LButtonUp);
        EXPECT_EQ(dialog.ShowModal(), mrCancel);
        form.Close();
    });
    app.Run();
    EXPECT_TRUE(window.isNull());
}

TEST_F(Forms, AHandlersErrorEndsAModalLoopAndIsDroppedByTheMainLoop)
{
    dialog.OnMenuCommand = [](TWinControl&, int) { throw EGeneralError("from a handler"); };
    form.OnMenuCommand = [&](TWinControl&, int id) {
        if (id == 1)
            return form.Close();
        const ScopeExit afterwards([&] { form.Handle()->Post(MessageId::Command, 1); });
        dialog.Handle()->Post(MessageId::Command);
        dialog.ShowModal();
        ADD_FAILURE() << "the error was lost";
    };
    form.Handle()->Post(MessageId::Command);
    app.Run();
    EXPECT_FALSE(dialog.Modal());
    EXPECT_FALSE(dialog.Handle()->IsVisible());
}

TEST_F(Forms, OnMessageCanKeepAnyMessageFromItsWindowButNotTheQuitFromTheLoop)
{
    std::vector<MessageId> seen;
    app.OnMessage = [&](Message& msg, bool& handled) {
        seen.push_back(msg.Msg);
        handled = true;
    };
    form.Handle()->Post(MessageId::Close);
    app.ProcessMessages();
    EXPECT_FALSE(form.IsDestroyed());

    form.Close();
    app.ProcessMessages();
    EXPECT_TRUE(app.Terminated());
    EXPECT_THAT(seen, ElementsAre(MessageId::Close, MessageId::Quit));
}

TEST_F(Forms, TheWaitingLoopSleeps)
{
    bool over = false;
    auto& timer = form.InsertControl<TTimer>();
    timer.SetOnTimer([&](TWinControl&) { over = true; });
    form.Show();

    // A loop that polled would come round thousands of times in the timer's second.
    int rounds = 0;
    while (!over) {
        app.HandleMessage();
        ++rounds;
    }
    EXPECT_LT(rounds, 100);
}

} // namespace
} // namespace qb::viewer
