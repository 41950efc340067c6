#include "tests/framework/Fixture.h"

#include <QCheckBox>
#include <QLineEdit>

namespace qb::viewer {
namespace {

using Input = FrameworkTest;

TEST_F(Input, KeyHandlersSwallowAndChangeKeys)
{
    auto& edit = form.InsertControl<TEdit>();
    TShiftState shiftOfC;
    edit.OnKeyDown = [&](TWinControl&, std::uint16_t& key, TShiftState shift) {
        if (key == 'C')
            shiftOfC = shift;
        constexpr std::uint16_t F2 = 113;
        constexpr std::uint16_t Home = 36;
        key = key == 'A' ? 0 : key == F2 ? Home : key;
    };
    edit.OnKeyPress = [](TWinControl&, char& key) { key = key == 'b' ? '\0' : '#'; };
    bool done = false;
    edit.OnKeyUp = [&](TWinControl&, std::uint16_t& key, TShiftState) { done = key == 13; };
    ShowAndActivate(form);
    edit.SetFocus();

    test::PressKeys({"a", "b", "shift+c", "F2", "5", "Return"});
    ASSERT_TRUE(WaitUntil([&] { return done; }));
    EXPECT_EQ(edit.GetText(), "5C");
    EXPECT_EQ(shiftOfC, TShiftState{TShift::Shift});
}

TEST_F(Input, AnEditTakesALongPasswordAndEnterCanClickAButton)
{
    auto& edit = form.InsertControl<TEdit>();
    auto& button = form.InsertControl<TButton>();
    button.SetTop(50);
    edit.SetWidth(40);
    edit.SetPasswordChar('*');
    edit.OnKeyPress = [&](TWinControl&, char& key) {
        if (key == '\r')
            button.Perform(MessageId::LButtonUp);
    };
    ShowAndActivate(form);
    edit.SetFocus();

    const std::string password(60, 'w');
    test::TypeText(password);
    test::PressKeys({"Return"});
    ASSERT_TRUE(WaitUntil([&] { return form.ModalResult == mrOk; }));
    EXPECT_EQ(edit.GetText(), password);
    EXPECT_EQ(static_cast<QLineEdit&>(WidgetOf(edit)).displayText(), QString(60, '*'));
}

TEST_F(Input, NotificationsAreReflectedToEnabledControls)
{
    std::string log;
    const auto addEdit = [&](const std::string& name) -> TEdit& {
        auto& edit = form.InsertControl<TEdit>();
        edit.OnEnter = [&log, name](TWinControl&) { log += " enter" + name; };
        edit.OnExit = [&log, name](TWinControl&) { log += " exit" + name; };
        edit.OnChange = [&log, name](TWinControl&) { log += " change" + name; };
        return edit;
    };
    addEdit("1");
    addEdit("2").Enabled = false;
    addEdit("3");
    ShowAndActivate(form);

    test::PressKeys({"x", "Tab", "x", "Tab", "x"});
    ASSERT_TRUE(WaitUntil([&] { return log.ends_with("change3"); }));
    EXPECT_EQ(log, " enter1 change1 exit1 enter3 change3");
    form.GetControl(3).OnExit = nullptr;
}

TEST_F(Input, AReleaseInsideClicksWithEitherButton)
{
    auto& panel = form.InsertControl<TPanel>();
    panel.SetBounds(50, 50, 100, 100);
    // The mouse passes through a label.
    panel.InsertControl<TLabel>().SetBounds(5, 5, 50, 50);
    std::vector<std::string> log;
    panel.OnClick = [&](TWinControl&) { log.emplace_back("click"); };
    panel.OnChange = [&](TWinControl&) { log.emplace_back("change"); };
    panel.OnMouseUp = [&](TWinControl&, TMouseButton button, TShiftState, int x, int y) {
        log.push_back((button == TMouseButton::Left ? "left " : "right ") + std::to_string(x) + ',' +
                      std::to_string(y));
    };
    TShiftState lastDown;
    panel.OnMouseDown = [&](TWinControl&, TMouseButton, TShiftState shift, int, int) { lastDown = shift; };
    ShowAndActivate(form);

    ClickOn(panel, {10, 20}, 3);
    MoveMouseTo(panel, {80, 80});
    test::Xdotool({"mousedown", "1", "mousemove_relative", "--", "-90", "0", "mouseup", "1"});
    ASSERT_TRUE(WaitUntil([&] { return log.size() == 3; }));
    EXPECT_THAT(log, ElementsAre("click", "right 10,20", "left -10,80"));

    log.clear();
    QApplication::setDoubleClickInterval(60'000);
    MoveMouseTo(panel, {70, 10});
    test::Xdotool({"keydown", "ctrl", "click", "--repeat", "2", "1", "keyup", "ctrl"});
    ASSERT_TRUE(WaitUntil([&] { return log.size() == 5; }));
    EXPECT_THAT(log, ElementsAre("click", "left 70,10", "change", "click", "left 70,10"));
    EXPECT_EQ(lastDown, (TShiftState{TShift::Ctrl, TShift::Left, TShift::Double}));
}

TEST_F(Input, ACheckBoxAndItsWindowAgree)
{
    auto& box = form.InsertControl<TCheckBox>();
    int releases = 0;
    box.OnMouseUp = [&](auto&&...) { ++releases; };
    ShowAndActivate(form);

    for (int click = 1; click <= 2; ++click) {
        ClickOn(box, {6, 12});
        ASSERT_TRUE(WaitUntil([&] { return releases == click; }));
        EXPECT_EQ(box.Checked(), click == 1);
        EXPECT_EQ(static_cast<QCheckBox&>(WidgetOf(box)).isChecked(), click == 1);
    }
    EXPECT_EQ(form.ModalResult, mrNone);
}

TEST_F(Input, EachControlShowsItsCursor)
{
    auto& link = form.InsertControl<TPanel>();
    link.SetCursor(TCursor::Hand);
    ShowAndActivate(form);

    MoveMouseTo(link, {20, 20});
    ASSERT_TRUE(WaitUntil([&] { return WidgetOf(link).cursor().shape() == Qt::BitmapCursor; }));
    link.SetCursor(TCursor::Wait);
    EXPECT_TRUE(WaitUntil([&] { return WidgetOf(link).cursor().shape() == Qt::WaitCursor; }));
}

class Hints : public FrameworkTest {
protected:
    QWidget& HintWidget() { return WidgetOf(form.GetControl(0)); }
    bool Shows(const char* text) { return HintWidget().isVisible() && HintWidget().accessibleName() == text; }
};

TEST_F(Hints, AppearAtTheMouseGoAndComeBack)
{
    auto& panel = form.InsertControl<TPanel>();
    panel.SetHint("A hint");
    ShowAndActivate(form);
    std::vector<QPoint> shownAt;
    panel.OnMouseMove = [&](auto&&...) {
        if (Shows("A hint"))
            shownAt.push_back(HintWidget().pos());
    };

    for (const int x : {20, 40}) {
        shownAt.clear();
        MoveMouseTo(panel, {x, 20});
        ASSERT_TRUE(WaitUntil([&] { return !shownAt.empty(); }));
        const Point mouse = panel.ClientToScreen({x, 20});
        EXPECT_EQ(shownAt.front(), QPoint(mouse.X + 10, mouse.Y + 20));
        EXPECT_TRUE(WidgetOf(form).isActiveWindow());
        ASSERT_TRUE(WaitUntil([&] { return !HintWidget().isVisible(); }));
    }
}

TEST_F(Hints, StayOnTheScreen)
{
    form.Show();
    test::Xdotool({"mousemove", "1275", "1020"});
    form.InsertControl<TToolBar>().SetHint("In the corner");
    EXPECT_TRUE(Shows("In the corner"));
    EXPECT_EQ(HintWidget().geometry().bottomRight(), QPoint(1279, 1023));
}

using Timers = FrameworkTest;

TEST_F(Timers, RunOnlyWhenEnabledWithAnIntervalAndGoOnAfterAnError)
{
    const auto addTimer = [&](std::uint32_t interval, bool enabled, TNotifyEvent handler) {
        auto& timer = form.InsertControl<TTimer>();
        timer.SetInterval(interval);
        timer.SetOnTimer(std::move(handler));
        timer.SetEnabled(enabled);
    };
    const auto never = [](TWinControl&) { ADD_FAILURE(); };
    addTimer(0, true, never);
    addTimer(1, false, never);
    addTimer(0xFFFFFFFF, true, never);
    int ticks = 0;
    addTimer(5, true, [&](TWinControl&) {
        if (++ticks == 1)
            throw EGeneralError("A bad tick");
    });

    test::ModalUser user;
    ASSERT_TRUE(WaitUntil([&] { return ticks >= 3; }));
    EXPECT_THAT(user.Messages, ElementsAre("A bad tick"));
}

} // namespace
} // namespace qb::viewer
