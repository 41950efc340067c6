#include "tests/framework/Fixture.h"
#include "viewer/framework/ZovCtrls/CommandIds.h"

#include <QMenu>
#include <QMenuBar>

namespace qb::viewer {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

class Menus : public FrameworkTest {
protected:
    Menus()
    {
        form.OnMenuCommand = [this](TWinControl&, int id) { commands.push_back(id); };
    }

    static TMenuItem& AddRadio(TMenuItem& parent, int group, bool checked)
    {
        auto item = NewMenuItem("Radio");
        item->RadioItem = true;
        item->GroupIndex = group;
        item->SetChecked(checked);
        return parent.Add(std::move(item));
    }

    std::vector<int> commands;
};

TEST_F(Menus, IdsAreTheLowestFreeInOrderOfCreation)
{
    auto& menu = form.AddMenu<TPopupMenu>();
    EXPECT_EQ(menu.Items.Command, 0);
    std::vector<std::unique_ptr<TMenuItem>> items;
    for (int id = 1; id <= 7; ++id)
        EXPECT_EQ(items.emplace_back(NewSeparatorItem())->Command, id);

    EXPECT_EQ(FindMenuItemById(5), items[4].get());
    items[4].reset();
    EXPECT_EQ(FindMenuItemById(5), nullptr);
    const TMenuItem& nested = menu.Items.Add(std::move(items[0])).Add(NewMenuItem("Nested"));
    EXPECT_EQ(nested.Command, 5);
    EXPECT_EQ(AllocCommandId(), 8);

    EXPECT_EQ(menu.FindItemByCommand(5), &nested);
    EXPECT_EQ(menu.FindItemByCommand(0), nullptr);
}

TEST_F(Menus, RadioGroupsNeverDecreaseAndUncheckOnlyThemselves)
{
    TMenuItem& root = form.AddMenu<TPopupMenu>().Items;
    auto& other = AddRadio(root, 0, true);
    auto& first = AddRadio(root, 2, true);
    auto& second = AddRadio(root, 0, false);
    EXPECT_EQ(second.GroupIndex, 2);

    second.SetChecked(true);
    EXPECT_TRUE(other.Checked());
    EXPECT_FALSE(first.Checked());

    // That built the native menu, which later children do not join.
    root.Add(NewMenuItem("Late"));
    std::vector<bool> marks;
    for (const QAction* action : root.GetHandle().Native().actions())
        marks.push_back(action->isChecked());
    EXPECT_THAT(marks, ElementsAre(true, false, true));
}

TEST_F(Menus, MisuseIsRefused)
{
    auto& panel = form.InsertControl<TPanel>();
    TMenuItem& root = panel.AddMenu<TPopupMenu>().Items;
    EXPECT_THAT([&] { panel.AddMenu<TMainMenu>(); },
                ThrowsMessage<EGeneralError>(StrEq("Menu Parent Error")));
    EXPECT_THAT([&] { root.GetItem(0); }, ThrowsMessage<EGeneralError>(StrEq("Menu index out of range")));
    EXPECT_THAT([&] { app.SetMainForm(panel); }, ThrowsMessage<EGeneralError>(StrEq("Assign Main Error")));

    std::unique_ptr<TMenuItem> again(&root.Add(NewMenuItem("Once")));
    EXPECT_THAT([&] { root.Add(std::move(again)); },
                ThrowsMessage<EGeneralError>(StrEq("Menu inserted twice")));
    std::ignore = again.release();

    const auto exhaustPool = [] {
        CommandIds.assign(FirstSystemCommand, true);
        AllocCommandId();
    };
    EXPECT_THAT(exhaustPool, ThrowsMessage<EGeneralError>(StrEq("Out of system resources")));
}

TEST_F(Menus, TheBarReportsIdsAndLeavesCheckMarksToTheProgram)
{
    auto& menu = form.AddMenu<TMainMenu>();
    auto& file = menu.Items.Add(NewMenuItem("&File"));
    file.AddItems(NewMenuItem("&Grey", {}));
    auto& checked = file.Add(NewMenuItem("&List", {TMenuFlag::Enabled, TMenuFlag::Checked}));
    auto& deep = file.Add(NewMenuItem("&More")).Add(NewMenuItem("&Deep"));
    auto& last = menu.Items.Add(NewMenuItem("&Scroll"));
    last.RightJustify = true;
    menu.AttachToForm();
    ShowAndActivate(form);

    test::PressKeys({"alt+f", "g", "l"});
    ASSERT_TRUE(WaitUntil([&] { return commands.size() == 1; }));
    test::PressKeys({"alt+f", "m", "d"});
    ASSERT_TRUE(WaitUntil([&] { return commands.size() == 2; }));
    EXPECT_THAT(commands, ElementsAre(checked.Command, deep.Command));
    EXPECT_TRUE(file.GetHandle().Native().actions()[1]->isChecked());

    const auto* bar = WidgetOf(form).findChild<QMenuBar*>();
    EXPECT_GT(bar->actionGeometry(bar->actions().back()).left(), 700);
}

TEST_F(Menus, AContextMenuRequestClimbsToAHandlerWhosePopupReportsToItsOwner)
{
    auto& panel = form.InsertControl<TPanel>();
    auto& tree = panel.InsertControl<TTreeView>();
    auto& popup = form.AddMenu<TPopupMenu>();
    const int id = popup.Items.Add(NewMenuItem("&Export")).Command;
    int popups = 0;
    popup.OnPopup = [&](TPopupMenu&) { ++popups; };
    std::vector<Point> requests;
    panel.OnContextMenu = [&](TWinControl&, int x, int y) {
        requests.push_back({x, y});
        popup.Popup(x, y);
    };
    tree.AddNode("A right click does not select this", 0);
    tree.OnSelChange = [](TWinControl&, TreeItem) { ADD_FAILURE(); };
    ShowAndActivate(form);

    const MenuUser byMouse([](QMenu&) { test::PressKeys({"e"}); });
    ClickOn(tree, {30, 8}, 3);
    ASSERT_TRUE(WaitUntil([&] { return commands.size() == 1; }));
    const MenuUser byKey([](QMenu&) { test::PressKeys({"e"}); });
    tree.SetFocus();
    test::PressKeys({"Menu"});
    ASSERT_TRUE(WaitUntil([&] { return commands.size() == 2; }));

    EXPECT_THAT(commands, ElementsAre(id, id));
    EXPECT_THAT(requests, ElementsAre(tree.ClientToScreen({30, 8}), Point{-1, -1}));
    EXPECT_EQ(popups, 2);
}

TEST_F(Menus, TheSystemMenuIsTheWayBackToAHiddenBar)
{
    auto& menu = form.AddMenu<TMainMenu>();
    menu.Items.Add(NewMenuItem("&File")).Add(NewMenuItem("E&xit"));
    menu.AttachToForm();
    auto& toolBar = form.InsertControl<TToolBar>();
    toolBar.AddButtons(std::array<std::string, 1>{" "}, {});
    auto& statusBar = form.InsertControl<TStatusBar>();
    form.InsertControl<TEdit>().SetTop(100);

    form.SystemMenu = &form.AddMenu<TMenu>();
    form.SystemMenu->Items.Add(NewSeparatorItem());
    form.SystemMenu->Items.Add(NewMenuItem("&Bar off")).OnClick = [&](TMenuItem& item) {
        form.SetMenuVisible(!form.MenuVisible());
        item.Caption = form.MenuVisible() ? "&Bar off" : "&Bar on";
    };
    ShowAndActivate(form);

    const std::function<void()> ways[] = {
        [&] { test::Click(*WidgetOf(form).findChild<QMenuBar*>(), 3); },
        [] { test::PressKeys({"F10"}); },
        [] { test::PressKeys({"alt+space"}); },
        [&] {
            ClickOn(toolBar, {10, 10}, 3);
        },
        [&] {
            ClickOn(statusBar, {10, 10}, 3);
        },
    };
    for (const auto& open : ways) {
        const bool shown = form.MenuVisible();
        const MenuUser user([&](QMenu& system) {
            EXPECT_THAT(CaptionsOf(system), ElementsAre("&Restore", "Mi&nimize", "Ma&ximize", "-", "&Close",
                                                        "-", shown ? "&Bar off" : "&Bar on"));
            test::PressKeys({"b"});
        });
        open();
        ASSERT_TRUE(WaitUntil([&] { return form.MenuVisible() != shown; }));
        EXPECT_EQ(form.GetClientRect().Height() == WidgetOf(form).height(), shown);
        EXPECT_EQ(statusBar.BoundsRect().Bottom, form.GetClientRect().Bottom - 1);
    }
    EXPECT_THAT(commands, ElementsAre());

    const MenuUser closing([](QMenu&) { test::PressKeys({"c"}); });
    test::PressKeys({"alt+space"});
    EXPECT_TRUE(WaitUntil([&] { return app.Terminated(); }));
}

} // namespace
} // namespace qb::viewer
