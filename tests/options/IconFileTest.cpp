#include "tests/options/IconFiles.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

namespace qb::maker {
namespace {

using namespace qb::test;

TEST(IconFile, TakesTheFirstSuitableImage)
{
    const TempFolder folder;
    const std::string file =
        IconFileOf({OtherImage(16, 2216), OtherImage(32, 744), SuitableImage('a'), SuitableImage('b')});

    const Bytes icon = ExtractIcon32(WriteText(folder / "a.ico", file)).value_or(Bytes());
    EXPECT_EQ(icon.size(), 2238U);
    EXPECT_EQ(AsText(icon), IconFileOf({SuitableImage('a')}));

    EXPECT_FALSE(ExtractIcon32(folder / "missing.ico"));
    EXPECT_FALSE(ExtractIcon32(folder.Path()));
}

TEST(IconFile, SaysWhyItRefusesAFile)
{
    using enum IconRefused::Reason;
    const std::string good = IconFileOf({SuitableImage()});
    const auto withOffset = [&](char everyByte) { return std::string(good).replace(18, 4, 4, everyByte); };
    const struct {
        const char* What;
        std::string File;
        IconRefused::Reason Why;
    } cases[] = {
        {"other sizes", IconFileOf({OtherImage(16, 1384), OtherImage(32, 744)}), NoSuitableImage},
        {"no entries", IconFileOf({}), NoSuitableImage},
        {"offset 0", withOffset(0), NoSuitableImage},
        {"cursor", IconFileOf({SuitableImage()}, 2), InvalidFile},
        {"empty", "", InvalidFile},
        {"entry cut", good.substr(0, 21), InvalidFile},
        {"image cut", good.substr(0, good.size() - 1), InvalidFile},
        {"offset far outside", withOffset('\xFF'), InvalidFile},
    };

    const TempFolder folder;
    for (const auto& [what, file, why] : cases) {
        try {
            ExtractIcon32(WriteText(folder / "a.ico", file));
            ADD_FAILURE() << what;
        } catch (const IconRefused& refusal) {
            EXPECT_EQ(refusal.Why, why) << what;
        }
    }
}

} // namespace
} // namespace qb::maker
