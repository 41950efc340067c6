#include "platform/system/File.h"
#include "platform/system/Resources.h"
#include "platform/windows/SystemIcons.h"
#include "platform/windows/qt/QtImages.h"
#include "tests/framework/Fixture.h"
#include "tests/gif/GifFile.h"
#include "viewer/framework/ZovCtrls/CommandIds.h"

#include <QBuffer>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeView>

namespace qb::viewer {
namespace {

using Controls = FrameworkTest;

QImage PictureOf(const TWinControl& control)
{
    return WidgetOf(control).grab().toImage();
}

QToolButton& ButtonOf(const TToolBar& bar, int id)
{
    return test::Find<QToolButton>(WidgetOf(bar), ("ToolButton" + std::to_string(id)).c_str());
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

/// The visible controls below `parent` that stick out of its client area, overlap a sibling or are smaller
/// than their caption needs, each named by its path of child indexes.
std::vector<std::string> Misplaced(const TWinControl& parent, const std::string& path = "")
{
    std::vector<std::string> found;
    const Rect area = parent.GetClientRect();
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const TWinControl& child = parent.GetControl(i);
        if (!child.Visible())
            continue;
        const std::string name = path + '/' + std::to_string(i);
        const Rect& bounds = child.BoundsRect();
        const Size needed = child.Caption().empty() ? Size{} : child.SizeForCaption(bounds.Width());
        if (bounds.Left < area.Left || bounds.Top < area.Top || bounds.Right > area.Right ||
            bounds.Bottom > area.Bottom || needed.Width > bounds.Width() || needed.Height > bounds.Height())
            found.push_back(name);
        for (int j = 0; j < i; ++j) {
            if (parent.GetControl(j).Visible() && Overlap(bounds, parent.GetControl(j).BoundsRect()))
                found.push_back(name + " over " + std::to_string(j));
        }
        std::ranges::move(Misplaced(child, name), std::back_inserter(found));
    }
    return found;
}

TEST(ButtonCodes, AreReadFromTheLeft)
{
    const std::pair<const char*, ToolButton> cases[] = {
        {"=", {.Separator = true, .Enabled = false}},
        {" ", {}},
        {"", {}},
        {"/ ", {.Enabled = false}},
        {"/+!", {.Enabled = false, .Checkable = true, .Checked = true, .Grouped = true}},
        {"^-Go", {.Label = "Go", .DropDown = true, .Checkable = true}},
        {"!/=", {.Label = "!/="}},
        {"+-", {.Label = "-", .Checkable = true, .Checked = true}},
    };
    for (const auto& [code, button] : cases)
        EXPECT_EQ(ParseButtonCode(code), button) << code;
}

TEST_F(Controls, AToolbarTakesItsSizesFromItsStrip)
{
    QImage picture(352, 16, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    for (int image = 0; image < 22; ++image)
        picture.setPixel(image * 16 + 8, 8, qRgb(image, 0, 0));
    static QBuffer file;
    picture.save(&file, "png");
    static const Resource Strip[] = {
        {ResourceType::Bitmap, "555", AsBytes({file.data().data(), static_cast<std::size_t>(file.size())})}};
    ThisModule().Add(Strip);

    auto& bar = form.InsertControl<TToolBar>();
    bar.BitmapResource = 555;
    EXPECT_EQ(bar.AddButtons({}, {}), -1);
    EXPECT_EQ(bar.ImageCount(), 22);
    EXPECT_EQ(bar.ButtonSize(), 20);
    EXPECT_EQ(bar.GetHeight(), 22);

    // Id 0 is the toolbar's own, and the separator has one too.
    EXPECT_EQ(bar.AddButtons(std::array<std::string, 4>{" ", " ", "=", " "}, std::array{5, 20}), 1);
    for (const auto& [id, image] : {std::pair{1, 5}, {2, 20}, {4, 7}}) {
        const QImage shown = ButtonOf(bar, id).icon().pixmap(16).toImage();
        EXPECT_EQ(shown.pixel(8, 8), qRgb(image, 0, 0));
        EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    }
    EXPECT_TRUE(ButtonOf(bar, bar.AddButtons(std::array<std::string, 1>{" "}, {})).icon().isNull());

    auto& bare = form.InsertControl<TToolBar>();
    bare.BitmapResource = 556;
    bare.HandleNeeded();
    EXPECT_EQ(bare.ImageCount(), 0);
}

TEST_F(Controls, ToolbarButtonsReportTheirIds)
{
    auto& bar = form.InsertControl<TToolBar>();
    const int first = bar.AddButtons(std::array<std::string, 4>{" ", "/ ", "+!", "-!"}, std::array{0});
    std::vector<int> pressed;
    bar.OnButtonClick = [&](TWinControl&, int id) { pressed.push_back(id); };
    ShowAndActivate(form);

    for (const int place : {0, 1, 3})
        ClickOn(bar, {place * (bar.ButtonSize() + 3) + 2, 10});
    ASSERT_TRUE(WaitUntil([&] { return pressed.size() == 2; }));
    EXPECT_THAT(pressed, ElementsAre(first, first + 3));
    EXPECT_FALSE(ButtonOf(bar, first + 2).isChecked());

    bar.CheckButton(first + 2, true);
    EXPECT_FALSE(ButtonOf(bar, first + 3).isChecked());
    EXPECT_EQ(pressed.size(), 2U);
}

QTreeView& NativeOf(const TTreeView& tree)
{
    return static_cast<QTreeView&>(WidgetOf(tree));
}

QIcon IconOf(const QTreeView& tree, int row)
{
    return tree.model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
}

TEST_F(Controls, TheTreeReportsItsSelectionAndNamesTheNodeUnderTheMouse)
{
    auto& tree = form.InsertControl<TTreeView>();
    for (const char* text : {"One", "Two", "Three"})
        tree.AddNode(text, 7).SetSelectedIndex(OpenFolderIconIndex);
    std::vector<std::string> selected;
    tree.OnSelChange = [&](TWinControl&, TreeItem item) {
        selected.emplace_back(tree.FindNode(item)->Text());
    };
    ShowAndActivate(form);
    const QTreeView& native = NativeOf(tree);

    ClickOn(tree, {30, native.visualRect(native.model()->index(1, 0)).center().y()});
    test::PressKeys({"Down"});
    ASSERT_TRUE(WaitUntil([&] { return selected.size() == 2; }));
    tree.GetNode(0).Select();
    tree.GetNode(0).Select();
    EXPECT_THAT(selected, ElementsAre("Two", "Three", "One"));
    EXPECT_EQ(IconOf(native, 0).cacheKey(), SystemIcon(OpenFolderIconIndex).cacheKey());
    EXPECT_EQ(IconOf(native, 1).cacheKey(), SystemIcon(7).cacheKey());

    EXPECT_EQ(tree.GetHint(), "Two");
    MoveMouseTo(tree, {30, 120});
    EXPECT_EQ(tree.GetHint(), "");
}

/// Counts what the tree asks for.
struct CountedTexts : TTreeTexts {
    std::string_view NodeText(std::size_t index) const override
    {
        ++Asked;
        return Texts[index];
    }
    std::string_view NodeData(std::size_t index) const override { return Names[index]; }
    int NodeImage(std::size_t index) const override { return index % 2 == 0 ? 7 : 3; }

    std::vector<std::string> Texts;
    std::vector<std::string> Names;
    mutable int Asked = 0;
};

TEST_F(Controls, ATreeOfTheProgramsTextsAsksOnlyForTheNodesInView)
{
    CountedTexts pages;
    for (int i = 0; i < 100'000; ++i) {
        pages.Texts.push_back("Page\n  " + std::to_string(i));
        pages.Names.push_back("page" + std::to_string(i) + ".htm");
    }
    auto& tree = form.InsertControl<TTreeView>();
    tree.SetAlign(TAlign::Client);
    tree.AddNodes(pages, pages.Texts.size(), OpenFolderIconIndex);
    const TTreeNode own = tree.AddNode("Own", 5);
    std::vector<std::string> chosen;
    tree.OnSelChange = [&](TWinControl&, TreeItem item) {
        chosen.emplace_back(tree.FindNode(item)->DataText());
    };
    ShowAndActivate(form);
    const QTreeView& native = NativeOf(tree);
    ASSERT_TRUE(WaitUntil([&] { return native.model()->rowCount() == 100'001; }));

    // A title that runs over lines is shown on one.
    EXPECT_EQ(native.model()->index(1, 0).data().toString(), "Page 1");
    ClickOn(tree, {30, native.visualRect(native.model()->index(1, 0)).center().y()});
    test::PressKeys({"Down"});
    ASSERT_TRUE(WaitUntil([&] { return chosen.size() == 2; }));
    tree.GetNode(99'999).Select();
    EXPECT_THAT(chosen, ElementsAre("page1.htm", "page2.htm", "page99999.htm"));
    EXPECT_TRUE(WaitUntil([&] { return native.visualRect(native.model()->index(99'999, 0)).isValid(); }));
    EXPECT_LT(pages.Asked, 1000);

    EXPECT_EQ(tree.GetNode(4).ImageIndex(), 7);
    EXPECT_EQ(tree.GetNode(5).ImageIndex(), 3);
    EXPECT_EQ(tree.GetNode(5).SelectedIndex(), OpenFolderIconIndex);
    EXPECT_EQ(IconOf(native, 99'999).cacheKey(), SystemIcon(OpenFolderIconIndex).cacheKey());
    EXPECT_EQ(IconOf(native, 99'998).cacheKey(), SystemIcon(7).cacheKey());
    tree.GetNode(99'998).SetImageIndex(2);
    EXPECT_EQ(IconOf(native, 99'998).cacheKey(), SystemIcon(2).cacheKey());
    EXPECT_EQ(own.Text(), "Own");
    EXPECT_EQ(tree.FindNode(own.ItemHandle()), own);
    EXPECT_EQ(IconOf(native, 100'000).cacheKey(), SystemIcon(5).cacheKey());
}

TEST_F(Controls, ALongNodeTextCanBeScrolledTo)
{
    auto& tree = form.InsertControl<TTreeView>();
    for (int i = 0; i < 2000; ++i)
        tree.AddNode("Short", 0);
    const TTreeNode last = tree.AddNode(std::string(80, 'W'), 0);
    ShowAndActivate(form);
    const QScrollBar* sideways = NativeOf(tree).horizontalScrollBar();

    last.Select();
    EXPECT_TRUE(WaitUntil([&] { return sideways->maximum() > 500; }));
    tree.Clear();
    EXPECT_TRUE(WaitUntil([&] { return sideways->maximum() == 0; }));
}

TEST_F(Controls, TreeNodesLeaveThePoolAloneAndStaleItemsFindNoNode)
{
    auto& tree = form.InsertControl<TTreeView>();
    const TreeItem stale = tree.AddNode("Old", 0).ItemHandle();
    const auto firstCommand = tree.GetNode(0).Command();
    tree.Clear();
    for (int i = 0; i < 70'000; ++i)
        tree.AddNode("New", 0);
    const TTreeNode child = tree.AddNode("Child", 0, tree.GetNode(9).ItemHandle());
    TTreeView& other = form.InsertControl<TTreeView>();
    const auto otherCommand = other.AddNode("Elsewhere", 0).Command();
    const TTreeNode after = tree.AddNode("After", 0);

    EXPECT_FALSE(tree.FindNode(stale));
    EXPECT_EQ(tree.FindNode(child.ItemHandle()), child);
    EXPECT_EQ(child.ParentItem(), tree.GetNode(9).ItemHandle());
    const QAbstractItemModel& rows = *NativeOf(tree).model();
    ASSERT_TRUE(WaitUntil([&] { return rows.rowCount() == 70'001; }));
    EXPECT_EQ(rows.rowCount(rows.index(9, 0)), 1);
    EXPECT_EQ(rows.index(0, 0, rows.index(9, 0)).data().toString(), "Child");
    EXPECT_EQ(rows.index(70'000, 0).data().toString(), "After");
    EXPECT_GT(firstCommand, 0xFFFFU);
    EXPECT_GT(tree.GetNode(0).Command(), firstCommand);
    EXPECT_EQ(child.Command(), tree.GetNode(69'999).Command() + 1);
    EXPECT_EQ(after.Command(), otherCommand + 1);
    EXPECT_THROW(tree.GetNode(70'002), std::out_of_range);
    EXPECT_EQ(AllocCommandId(), 0);
}

TEST_F(Controls, BarsKeepTheirTextAndCountFar)
{
    auto& status = form.InsertControl<TStatusBar>();
    auto& progress = form.InsertControl<TProgressBar>();
    status.SetText("<i>Done</i>");
    progress.SetMax(100'000);
    form.Show();

    status.SetText("");
    EXPECT_EQ(static_cast<QStatusBar&>(WidgetOf(status)).currentMessage(), "<i>Done</i>");
    const auto& native = static_cast<QProgressBar&>(WidgetOf(progress));
    progress.StepBy(70'000);
    EXPECT_TRUE(WaitUntil([&] { return native.value() == 70'000; }));
    progress.StepBy(INT_MAX);
    EXPECT_TRUE(WaitUntil([&] { return native.value() == 100'000; }));
}

TEST_F(Controls, AGradientEndsOneStepShortOfItsSecondColour)
{
    auto& panel = form.InsertControl<TGraPanel>();
    panel.SetBounds(0, 0, 100, 10);
    form.Show();
    EXPECT_EQ(PictureOf(panel).pixel(0, 9), qRgb(0, 0, 255));
    EXPECT_EQ(PictureOf(panel).pixel(99, 0), qRgb(126, 126, 130));

    panel.GradientStyle = TGradientStyle::Vertical;
    panel.SetColor1(0);
    EXPECT_EQ(PictureOf(panel).pixel(99, 5), qRgb(64, 64, 64));
}

TEST_F(Controls, ACaptionFitsTheSizeThatItsControlReports)
{
    auto& label = form.InsertControl<TLabel>();
    label.SetCaption("Several words & a break\r\nthat wrap, jaggedly");
    label.SetBounds(0, 0, 90, 200);
    auto& box = form.InsertControl<TCheckBox>();
    box.SetCaption("A rather long caption & more");
    box.SetBoundsRect(Rect::At({200, 0}, box.SizeForCaption()));
    form.Show();

    const int needed = label.SizeForCaption(90).Height;
    const QImage picture = PictureOf(label);
    const auto isBlank = [&](int top, int height) {
        return picture.copy(0, top, 90, height) == picture.copy(0, 200 - height, 90, height);
    };
    EXPECT_TRUE(isBlank(needed, 50));
    EXPECT_FALSE(isBlank(needed - 10, 10));
    EXPECT_THAT(test::ClippedControls(WidgetOf(form)), ElementsAre());
}

TEST_F(Controls, AFormWithEveryControlShowsThemAllWhole)
{
    form.SetCaption("Every control");
    form.SetBounds(100, 100, 620, 360);
    TMainMenu& menu = form.AddMenu<TMainMenu>();
    menu.Items.Add(NewMenuItem("&File"))
        .AddItems(NewMenuItem("&Open..."), NewSeparatorItem(), NewMenuItem("E&xit"));
    menu.Items.Add(NewMenuItem("&View"))
        .Add(NewMenuItem("&Contents", {TMenuFlag::Enabled, TMenuFlag::Checked}));
    menu.Items.Add(NewMenuItem("&Help")).Add(NewMenuItem("&About"));
    menu.AttachToForm();

    auto& bar = form.InsertControl<TToolBar>();
    bar.AddButtons(std::array<std::string, 9>{" ", " ", "=", "/ ", " ", "=", "+!", "-!", "^Go"},
                   std::array{0});
    form.InsertControl<TStatusBar>().SetText("Ready");

    auto& side = form.InsertControl<TPanel>();
    side.SetAlign(TAlign::Left);
    side.SetWidth(170);
    side.InsertControl<TGraPanel>().SetAlign(TAlign::Top);
    auto& tree = side.InsertControl<TTreeView>();
    tree.SetAlign(TAlign::Client);
    for (const char* page :
         {"Welcome", "The first chapter", "The second chapter", "A chapter with a long title"})
        tree.AddNode(page, ShellIconIndex("page.htm")).SetSelectedIndex(OpenFolderIconIndex);
    tree.GetNode(1).Select();
    form.InsertControl<TSplitter>();

    auto& page = form.InsertControl<TPanel>();
    page.SetAlign(TAlign::Client);
    auto& icon = page.InsertControl<TIconPanel>();
    icon.Icon = Image::FromIconResource(ProgramIconResource);
    icon.SetBounds(12, 12, 32, 32);
    auto& brand = page.InsertControl<TGIFImg>();
    brand.LoadFromStream(ReadFile(QB_SOURCE_DIR "resources/generated/brand-reading.gif"));
    brand.SetBounds(56, 16, 40, 25);
    auto& intro = page.InsertControl<TLabel>();
    intro.SetCaption("Every control that the framework offers, each with the room that its caption needs.");
    intro.SetBounds(108, 12, 300, intro.SizeForCaption(300).Height);

    // At least their designed size, as the viewer's dialogs place them.
    const auto place = [](TWinControl& control, std::string caption, Point corner, int width) {
        control.SetCaption(std::move(caption));
        const Size needed = control.SizeForCaption();
        control.SetBounds(corner.X, corner.Y, std::max(width, needed.Width),
                          std::max(control.GetHeight(), needed.Height));
    };
    place(page.InsertControl<TLabel>(), "Name:", {12, 68}, 80);
    place(page.InsertControl<TEdit>(), "A reader", {100, 64}, 200);
    place(page.InsertControl<TLabel>(), "Password:", {12, 98}, 80);
    auto& password = page.InsertControl<TEdit>();
    password.SetPasswordChar('*');
    place(password, "secret", {100, 94}, 200);
    auto& remember = page.InsertControl<TCheckBox>();
    remember.SetChecked(true);
    place(remember, "Remember the password", {100, 124}, 0);
    place(page.InsertControl<TLabel>(), "Exported:", {12, 160}, 80);
    auto& progress = page.InsertControl<TProgressBar>();
    progress.SetBounds(100, 158, 200, 20);
    progress.SetMax(100);
    place(page.InsertControl<TButton>(), "OK", {144, 196}, 75);
    place(page.InsertControl<TButton>(), "Cancel", {225, 196}, 75);
    ShowAndActivate(form);
    progress.StepBy(40);

    EXPECT_THAT(test::ClippedControls(WidgetOf(form)), ElementsAre());
    EXPECT_THAT(Misplaced(form), ElementsAre());
}

TEST_F(Controls, AGifPlaysAtItsOwnSizeAndAnEmptyOneHides)
{
    // The second frame covers only the right one of two pixels.
    const Bytes file = gif::GifFile(2, 1)
                           .Image({0, 0, 2, 1}, gif::Spelled("00"))
                           .Image({1, 0, 1, 1}, gif::Spelled("1"))
                           .Trailer();
    auto& empty = form.InsertControl<TGIFImg>();
    empty.SetLeft(100);
    auto& picture = form.InsertControl<TGIFImg>();
    picture.LoadFromStream(file);
    const auto rightPixel = [&] { return qBlue(PictureOf(picture).pixel(1, 0)); };
    form.Show();
    EXPECT_EQ(picture.BoundsRect().Extent(), (Size{40, 25}));
    EXPECT_EQ(rightPixel(), '0');

    picture.SetAnimate(true);
    ASSERT_TRUE(WaitUntil([&] { return rightPixel() == '1'; }));
    EXPECT_EQ(picture.BoundsRect().Extent(), (Size{2, 1}));
    EXPECT_TRUE(WaitUntil([&] { return rightPixel() == '0'; }));
    EXPECT_TRUE(WaitUntil([&] { return !empty.Handle()->IsVisible(); }));
}

TEST_F(Controls, TheFolderDialogForgetsAFolderThatDoesNotExist)
{
    test::ModalUser user;
    user.ThenCancel().ThenChoose(QB_SOURCE_DIR "viewer");
    std::string folder = "/no/such/folder";
    EXPECT_FALSE(BrowseForFolder("Choose", folder));
    EXPECT_EQ(folder, "");
    EXPECT_TRUE(BrowseForFolder("Choose", folder));
    EXPECT_EQ(folder, QB_SOURCE_DIR "viewer");
}

} // namespace
} // namespace qb::viewer
