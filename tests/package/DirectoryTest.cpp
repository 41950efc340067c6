// The directory's entries point at texts that their list holds, whichever way the list came to be.
#include "common/package/Directory.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

std::string NameOf(int entry)
{
    // Longer than a string keeps in itself, as most names are.
    return "part" + std::to_string(entry % 7) + "/chapter" + std::to_string(entry) + ".html";
}

TEST(Directory, AListHoldsTheTextsOfItsEntriesWhenMovedAndOnceItsSourceIsGone)
{
    constexpr int Entries = 1000;
    TLZList added;
    for (int entry = 0; entry < Entries; ++entry)
        added.Add({.StoredSize = static_cast<std::uint32_t>(entry),
                   .Name = NameOf(entry),
                   .Title = std::string(static_cast<std::size_t>(entry % 40), 't')});
    const TLZList moved = std::move(added);
    Bytes written;
    ByteWriter out(written);
    moved.Write(out);
    out.Text("after");

    TLZList read;
    {
        const auto directory = std::make_shared<const Bytes>(written);
        ByteReader in(*directory);
        read = TLZList::Read(in, Entries, directory);
        EXPECT_EQ(in.Text(in.Remaining()), "after");
    }
    for (const TLZList* list : {&moved, static_cast<const TLZList*>(&read)}) {
        ASSERT_EQ(list->Count(), Entries);
        for (int entry = 0; entry < Entries; ++entry) {
            const TLZItem& item = *list->GetItem(entry);
            ASSERT_EQ(item.Name, NameOf(entry));
            ASSERT_EQ(item.Title.size(), static_cast<std::size_t>(entry % 40));
            ASSERT_EQ(item.StoredSize, static_cast<std::uint32_t>(entry));
        }
    }
    read.Clear();
    EXPECT_EQ(read.Count(), 0);
}

} // namespace
} // namespace qb
