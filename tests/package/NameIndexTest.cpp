#include "common/package/NameIndex.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TLZList ListOf(std::initializer_list<const char*> names)
{
    TLZList list;
    for (const char* name : names)
        list.Add({.Name = name});
    return list;
}

TEST(NameIndex, FindsTheFirstOfEqualNamesAndNothingElse)
{
    const TLZList items = ListOf({"index.htm", "a/b.htm", "A/B.htm", "a/b.htm", "", "index.htm"});
    const NameIndex index(items);
    const std::pair<std::string_view, int> cases[] = {
        {"index.htm", 0}, {"a/b.htm", 1}, {"A/B.htm", 2}, {"", 4}, {"a/b.htm ", -1}, {"INDEX.HTM", -1},
    };
    for (const auto& [name, found] : cases)
        EXPECT_EQ(index.Find(name), found) << name;
}

TEST(NameIndex, AnEmptyBookFindsNothing)
{
    EXPECT_EQ(NameIndex().Find("a"), -1);
    const TLZList none;
    EXPECT_EQ(NameIndex(none).Find(""), -1);
}

TEST(NameIndex, ManyNamesAreEachFoundInTheirPlace)
{
    TLZList items;
    for (int i = 0; i < 70'000; ++i)
        items.Add({.Name = "part" + std::to_string(i % 70) + "/page" + std::to_string(i) + ".html"});
    const NameIndex index(items);
    for (int i = 0; i < 70'000; i += 7)
        ASSERT_EQ(index.Find("part" + std::to_string(i % 70) + "/page" + std::to_string(i) + ".html"), i);
    EXPECT_EQ(index.Find("part0/page70000.html"), -1);
}

} // namespace
} // namespace qb
