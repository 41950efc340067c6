#include "tests/framework/Fixture.h"

namespace qb::viewer {
namespace {

class Layout : public FrameworkTest {
protected:
    static TPanel& AddPanel(TWinControl& parent, TAlign align, int thickness = 50)
    {
        auto& panel = parent.InsertControl<TPanel>();
        panel.SetBounds(0, 0, thickness, thickness);
        panel.SetAlign(align);
        return panel;
    }

    static Rect WindowRectOf(const TWinControl& control)
    {
        const QRect rect = WidgetOf(control).geometry();
        return Rect::At({rect.x(), rect.y()}, {rect.width(), rect.height()});
    }

    TPanel& area = AddPanel(form, TAlign::None, 200);
};

TEST_F(Layout, EachPassTakesFromWhatTheEarlierOnesLeft)
{
    auto& client = AddPanel(area, TAlign::Client);
    auto& left = AddPanel(area, TAlign::Left, 40);
    auto& right = AddPanel(area, TAlign::Right, 10);
    auto& first = AddPanel(area, TAlign::Top, 20);
    auto& hidden = AddPanel(area, TAlign::Top, 77);
    auto& second = AddPanel(area, TAlign::Top, 30);
    auto& bottom = AddPanel(area, TAlign::Bottom, 25);
    hidden.SetVisible(false);
    form.Show();

    const std::pair<TPanel*, Rect> expected[] = {
        {&first, {1, 1, 199, 21}}, {&second, {1, 25, 199, 55}},   {&bottom, {1, 174, 199, 199}},
        {&left, {1, 59, 41, 173}}, {&right, {189, 59, 199, 173}}, {&client, {42, 59, 188, 173}},
        {&hidden, {0, 0, 77, 77}},
    };
    for (const auto& [panel, bounds] : expected) {
        EXPECT_EQ(panel->BoundsRect(), bounds);
        EXPECT_EQ(WindowRectOf(*panel), bounds);
    }

    area.SetBounds(0, 0, 30, 30);
    EXPECT_EQ(client.BoundsRect().Extent(), (Size{0, 0}));
}

TEST_F(Layout, ResizingTheWindowReachesNestedControls)
{
    area.SetAlign(TAlign::Client);
    auto& inner = AddPanel(area, TAlign::Client);
    int reportedWidth = 0;
    form.OnResize = [&](TWinControl&) { reportedWidth = area.GetWidth(); };
    ShowAndActivate(form);

    test::Xdotool({"windowsize", std::to_string(WidgetOf(form).winId()), "500", "400"});
    ASSERT_TRUE(WaitUntil([&] { return reportedWidth == 498; }));
    EXPECT_EQ(WindowRectOf(inner), (Rect{1, 1, 497, 397}));
}

TEST_F(Layout, ALockHoldsTheLayoutBack)
{
    form.Show();
    auto& child = AddPanel(area, TAlign::Top, 20);
    area.DisableAlign();
    area.Realign();
    EXPECT_EQ(child.GetWidth(), 20);
    area.EnableAlign();
    EXPECT_EQ(child.GetWidth(), 198);
}

TEST_F(Layout, TheSingleSettersIgnoreValuesBelowOne)
{
    area.SetBounds(5, 6, 70, 80);
    area.SetLeft(0);
    area.SetTop(0);
    area.SetWidth(0);
    area.SetHeight(-1);
    EXPECT_EQ(area.BoundsRect(), (Rect{5, 6, 75, 86}));
    area.SetLeft(1);
    EXPECT_EQ(area.BoundsRect(), (Rect{1, 6, 71, 86}));
}

TEST_F(Layout, WindowsAreMadeOnDemandParentFirst)
{
    auto& child = AddPanel(area, TAlign::None);
    EXPECT_EQ(area.Handle(), nullptr);
    child.HandleNeeded();
    EXPECT_EQ(child.Handle()->Parent(), area.Handle());
    EXPECT_TRUE(form.Handle()->Contains(child.Handle()));
    EXPECT_EQ(&child.GetParentForm(), &form);
}

struct Drag {
    TAlign Side;
    Point By;
    int Thickness; // of the pane afterwards; it starts at 180
};

class SplitterDrag : public Layout, public testing::WithParamInterface<Drag> {};

TEST_P(SplitterDrag, ResizesItsNeighbourAndLaysTheFormOutAgain)
{
    const auto [side, by, thickness] = GetParam();
    const bool sideways = by.X != 0;
    area.SetVisible(false);
    auto& pane = AddPanel(form, side, 180);
    auto& splitter = form.InsertControl<TSplitter>();
    auto& rest = AddPanel(form, TAlign::Client);
    splitter.HandleNeeded();
    splitter.SetAlign(side);
    splitter.SetBounds(0, 0, 2, 2);
    ShowAndActivate(form);
    EXPECT_EQ(splitter.Cursor(), sideways ? TCursor::SizeWE : TCursor::SizeNS);

    const auto thicknessOf = [&](const TWinControl& c) { return sideways ? c.GetWidth() : c.GetHeight(); };
    const int both = thicknessOf(pane) + thicknessOf(rest);
    bool released = false;
    splitter.OnMouseUp = [&](auto&&...) { released = true; };
    MoveMouseTo(splitter, {1, 1});
    test::Xdotool({"mousedown", "1", "mousemove_relative", "--", std::to_string(by.X), std::to_string(by.Y),
                   "mouseup", "1"});

    ASSERT_TRUE(WaitUntil([&] { return released; }));
    EXPECT_EQ(thicknessOf(pane), thickness);
    EXPECT_EQ(thicknessOf(rest), both - thickness);
    EXPECT_EQ(WindowRectOf(splitter), splitter.BoundsRect());
}

INSTANTIATE_TEST_SUITE_P(Sides, SplitterDrag,
                         testing::Values(Drag{TAlign::Left, {30, 0}, 210}, Drag{TAlign::Left, {-200, 0}, 180},
                                         Drag{TAlign::Right, {30, 0}, 150}, Drag{TAlign::Top, {0, -30}, 150},
                                         Drag{TAlign::Bottom, {0, -30}, 210}));

TEST_F(Layout, ASplitterThatAlignsItselfTakesItsWindowAlong)
{
    AddPanel(form, TAlign::Left, 180);
    auto& splitter = form.InsertControl<TSplitter>();
    form.Show();
    EXPECT_EQ(WindowRectOf(splitter), (Rect{182, 1, 184, 599}));
}

} // namespace
} // namespace qb::viewer
