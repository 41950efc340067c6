#include "maker/project/ProjectList.h"

#include "maker/project/Ordering.h"
#include "platform/system/File.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

namespace qb::maker {
namespace {

using namespace test;
using testing::ElementsAre;

ProjectList ListOf(const std::vector<std::string>& names, const std::string& folder = "/site/")
{
    ProjectList list;
    for (const std::string& name : names)
        list.Add({.Entry = {.Name = name, .FileName = folder + name, .IsHtml = true}});
    return list;
}

TEST(Ordering, MovesTheSelection)
{
    const struct {
        MoveStep Step;
        Selection Selected;
        Order Expected;
    } cases[] = {
        {MoveStep::Up, {1, 2}, {1, 2, 0, 3, 4}},    {MoveStep::Up, {0, 1}, {0, 1, 2, 3, 4}},
        {MoveStep::Up, {0, 1, 3}, {0, 1, 3, 2, 4}}, {MoveStep::Down, {0, 2}, {1, 0, 3, 2, 4}},
        {MoveStep::Down, {3, 4}, {0, 1, 2, 3, 4}},  {MoveStep::Down, {1, 3, 4}, {0, 2, 1, 3, 4}},
        {MoveStep::Top, {2, 4}, {2, 4, 0, 1, 3}},   {MoveStep::Bottom, {1, 4}, {0, 2, 3, 1, 4}},
        {MoveStep::Bottom, {}, {0, 1, 2, 3, 4}},
    };
    for (const auto& [step, selected, expected] : cases)
        EXPECT_EQ(OrderAfterMove(5, selected, step), expected);
    EXPECT_TRUE(OrderAfterMove(0, {}, MoveStep::Up).empty());
}

TEST(Ordering, DragLandsBeyondTheTarget)
{
    EXPECT_THAT(OrderAfterDrag(5, 0, 3), ElementsAre(1, 2, 3, 0, 4));
    EXPECT_THAT(OrderAfterDrag(5, 3, 0), ElementsAre(3, 0, 1, 2, 4));
    EXPECT_THAT(OrderAfterDrag(5, 1, 4), ElementsAre(0, 2, 3, 4, 1));
}

TEST(Ordering, EachColumnKeepsItsOwnDirection)
{
    constexpr std::uint64_t Huge = std::uint64_t{5} << 30;
    ProjectList list;
    list.Add({.Entry = {.Title = "beta", .FileName = "/C"}, .Size = 100, .ImageIndex = 1});
    list.Add({.Entry = {.Title = "Gamma", .FileName = "/a"}, .Size = Huge, .ImageIndex = 7});
    list.Add({.Entry = {.Title = "Alpha", .FileName = "/b"}, .Size = 9, .ImageIndex = 3});
    EXPECT_EQ(list.SumSizes(), Huge + 109);

    ProjectSorting sorting;
    EXPECT_THAT(sorting.OrderOf(list), ElementsAre(1, 2, 0));
    const std::pair<int, Order> clicks[] = {{NameColumn, {0, 2, 1}},
                                            {SizeColumn, {1, 0, 2}},
                                            {TitleColumn, {1, 0, 2}},
                                            {PathColumn, {0, 2, 1}},
                                            {SizeColumn, {2, 0, 1}}};
    for (const auto& [column, expected] : clicks) {
        sorting.ClickColumn(column);
        EXPECT_EQ(sorting.OrderOf(list), expected) << "column " << column;
    }
}

TEST(ProjectList, HomePageFollowsItsEntry)
{
    ProjectList list = ListOf({"a.htm", "b.htm", "c.htm"});
    list.SetHomePage(1);
    list.Rearrange({1, 2, 0});
    EXPECT_EQ(list.HomeListItem(), 0);

    list.SetHomePage(2);
    EXPECT_EQ(list.HomePage(), "/site/a.htm");
    EXPECT_FALSE(list[0].Entry.IsHome);

    list.Remove(2, 1);
    EXPECT_EQ(list.HomePage(), "");
}

TEST(ProjectList, RemovingOneMarkShowsTheOther)
{
    ProjectList list = ListOf({"a.htm", "b.htm"});
    list.SetHomePage(0);
    list.SetPageLimit(0, "secret");
    EXPECT_EQ(list[0].State, StateImage::Limited);
    list.ClearPageLimit(0);
    EXPECT_EQ(list[0].State, StateImage::Home);
    EXPECT_FALSE(list[0].Entry.Limited);

    list.SetPageLimit(1, "secret");
    list.SetHomePage(1);
    EXPECT_EQ(list[0].State, StateImage::Ordinary);
    EXPECT_EQ(list[1].State, StateImage::Home);
    list.SetHomePage(0);
    EXPECT_EQ(list[1].State, StateImage::Limited);
}

TEST(ProjectList, FindsWithoutRegardToCaseAndWithoutWrapping)
{
    const ProjectList list = ListOf({"INDEX.htm", "find.htm", "sub/index.htm", "index.htm"});
    EXPECT_EQ(list.FindCaption("index.HTM", 0, false), 0);
    EXPECT_EQ(list.FindCaption("index.HTM", 1, false), 2);
    EXPECT_EQ(list.FindCaption("find.htm", 2, false), std::nullopt);
    EXPECT_EQ(list.FindCaption("ind", 0, false), std::nullopt);
    EXPECT_EQ(list.FindCaption("ind", 1, true), 2);
    EXPECT_EQ(list.FindCaption("", 0, true), std::nullopt);

    EXPECT_EQ(list.FindItemByPath("/site/index.htm"), 3);
    EXPECT_EQ(list.FindItemByPath("/site/Find.htm"), 1);
}

TEST(ProjectList, RenameStaysInItsFolderAndReplacesNothing)
{
    const TempFolder site;
    const FileTree before{{"sub/a.htm", "a"}, {"sub/b.htm", "b"}};
    WriteTree(site.Path(), before);
    ProjectList list = ListOf({"sub/a.htm", "sub/gone.htm"}, site.Path());
    list.SetHomePage(0);

    for (const char* refused : {"", ".", "..", "b.htm", "a.htm", "../c.htm", "x\\c.htm"})
        EXPECT_FALSE(list.Rename(0, refused)) << refused;
    EXPECT_FALSE(list.Rename(1, "c.htm"));
    EXPECT_EQ(ReadTree(site.Path()), before);

    ASSERT_TRUE(list.Rename(0, "c.txt"));
    EXPECT_EQ(ReadTree(site.Path()), (FileTree{{"sub/b.htm", "b"}, {"sub/c.txt", "a"}}));
    EXPECT_EQ(list[0].Entry.Name, "sub/c.txt");
    EXPECT_FALSE(list[0].Entry.IsHtml);
    EXPECT_EQ(list.HomePage(), site / "sub/c.txt");
}

} // namespace
} // namespace qb::maker
