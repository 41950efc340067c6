#include "common/protocol/Address.h"

#include "platform/system/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qb {
namespace {

const std::vector<std::string> Names = {
    "index.htm",          "sub/page.htm",    "a b.htm",          "a%20b.htm",
    "only%20escaped.htm", "c#1?.htm",        "100% sure.htm",    "é中.htm",
    "latin\xE9.htm",      "images/left.png", "two//slashes.htm", "two/slashes.htm",
};

int IndexOf(const std::string& name)
{
    const auto found = std::ranges::find_if(Names, [&](const auto& entry) { return SameText(entry, name); });
    return name.empty() ? 0 : found == Names.end() ? -1 : static_cast<int>(found - Names.begin());
}

TEST(Address, EveryEntryIsFoundAgainByItsAddress)
{
    for (int index = 0; index < std::ssize(Names); ++index)
        EXPECT_EQ(EntryOfAddress(AddressOfEntry(Names[index]), IndexOf), index) << Names[index];
    EXPECT_EQ(AddressOfEntry("sub\\a b#%.htm"), "zov://qbk/sub/a%20b%23%25.htm");
}

TEST(Address, LeadsToItsEntry)
{
    const std::pair<const char*, int> cases[] = {
        {"zov://qbk/", 0},
        {"zov://qbk/?x=1", 0},
        {"ZOV://QBK/Sub/Page.htm", 1},
        {"zov://qbk/sub/page.htm?x=a/b#top", 1},
        {"zov://qbk/sub/page.htm#what?", 1},
        {"zov://qbk/\\sub\\page.htm\\", 1},
        {"zov://qbk//sub%5cpage.htm/", 1},
        {"zov://qbk/a%20b.htm", 2}, // the decoded name comes first
        {"zov://qbk/only%20escaped.htm", 4},
        {"zov://qbk/100%%20sure.htm", 6},
        {"zov://qbk/100%25%2520sure.htm", 6},
        {"zov://qbk/images//left.png", 9},
        {"zov://qbk/images/\\//left.png", 9},
        {"zov://qbk/Images%2F%2Fleft.png?v=2", 9},
        {"zov://qbk/two//slashes.htm", 10}, // a name that matches as asked comes first
        {"zov://qbk/two/slashes.htm", 11},
        {"zov://qbk/two///slashes.htm", 11},
        {"zov://qbk/sub//page.htm", 1},
        {"zov://qbk/missing//page.htm", -1},
        {"zov://qbk/missing%", -1},
        {"zov://qbk/missing%4", -1},
        {"zov://res/index.htm", -1},
        {"http://xy/index.htm", -1},
        {"zov:", -1},
    };
    for (const auto& [address, index] : cases)
        EXPECT_EQ(EntryOfAddress(address, IndexOf), index) << address;
}

} // namespace
} // namespace qb
