#include "common/package/Bookmarks.h"

#include "tests/support/Files.h"

#include <gmock/gmock.h>

namespace qb {
namespace {

using enum BookmarkSlots::Keeper;

TEST(Bookmarks, TheEleventhReplacesTheFirst)
{
    BookmarkSlots slots(Viewer);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(slots.Add({25, i, 0}), i % 10);
    EXPECT_EQ(slots[0].EntryIndex, 10);
    slots.Clear();
    EXPECT_FALSE(slots.AnyUsed());
}

TEST(Bookmarks, EachProgramReadsAndWritesByItsOwnRule)
{
    const std::pair<BookmarkSlots::Keeper, const char*> cases[] = {
        {Maker, "[Other]\n0=1;0;0;\n\n[Book]\n0=25;3;480;\n1=-1;4;5;\n2=-1;-1;-1;\n3=-1;-1;-1;\n"},
        {Viewer, "[Other]\n0=1;0;0;\n\n[Book]\n0=25;3;480;\n1=-1;4;5;\n2=25;-1;6;\n3=-1;-1;-1;\n"},
    };
    for (const auto& [keeper, written] : cases) {
        const ProfileFile file = BookmarkFile();
        test::WriteText(file.FileName(),
                        "[Book]\n0=25;3;480;\n1=26;4;5;\n2=25;x;6;\nstray=1\n[Other]\n0=1;0;0;\n");
        BookmarkSlots slots(keeper);
        slots.Load(file, "Book", 25);
        slots.Save(file, "Book");

        EXPECT_THAT(test::ReadText(file.FileName()), testing::StartsWith(written));
        EXPECT_EQ(file.Read().ReadSection("Book").size(), 10U);
    }
}

TEST(Bookmarks, ABookWithoutBookmarksGetsNothingOfTheBookBefore)
{
    for (const auto keeper : {Maker, Viewer}) {
        const ProfileFile file = BookmarkFile();
        test::WriteText(file.FileName(), "[First]\n0=25;3;480;\n1=\n");
        BookmarkSlots slots(keeper);
        slots.Load(file, "First", 25);
        slots.Load(file, "Second", 25);
        slots.Save(file, "Second");
        for (const auto& [key, value] : file.Read().ReadSection("Second"))
            EXPECT_EQ(value, "-1;-1;-1;") << key;
    }
}

} // namespace
} // namespace qb
