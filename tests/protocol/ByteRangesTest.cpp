#include "platform/web/ByteRanges.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(ByteRanges, OnlyASetOfRangesThatAllMissTheFileCannotBeServed)
{
    constexpr std::uint64_t Size = 2048;
    const struct {
        const char* Header;
        bool NotSatisfiable;
    } cases[] = {
        // Served, whole or in part.
        {"", false},
        {"bytes=0-", false},
        {"bytes=2047-", false},
        {"bytes=1000-1999", false},
        {"bytes=5-1000000", false},
        {"bytes=-1", false},
        {"bytes=-100000", false},
        {"bytes=0-1,4096-", false},
        {"bytes=4096-,-10", false},
        // Past the end, in the forms that the engine reads as a range too.
        {"bytes=2048-", true},
        {"bytes=100000-", true},
        {"bytes=4096-4100", true},
        {"bytes=2048-2048", true},
        {"bytes=-0", true},
        {"bytes=2048-,3000-", true},
        {"BYTES=2048-", true},
        {" bytes = 2048 - ", true},
        {"bytes=\t2048-\t", true},
        {"bytes=+2048-", true},
        {"bytes=2048-,", true},
        {"bytes=,,2048-", true},
        {"bytes=9223372036854775807-", true},
        // No set of byte ranges: the whole file.
        {"bytes=5-3", false},
        {"bytes=2048-,5-3", false},
        {"bytes=-", false},
        {"bytes=", false},
        {"bytes=,", false},
        {"bytes=2048", false},
        {"bytes=-2048-", false},
        {"bytes=--1", false},
        {"bytes=2048-x", false},
        {"bytes=0x800-", false},
        {"bytes=2 048-", false},
        {"bytes=9223372036854775808-", false},
        {"bytes=99999999999999999999-", false},
        {"lines=2048-", false},
        {"2048-", false},
        {"bytes=\"2048-\"", false},
    };
    for (const auto& [header, notSatisfiable] : cases)
        EXPECT_EQ(RangeNotSatisfiable(header, Size), notSatisfiable) << '"' << header << '"';
}

} // namespace
} // namespace qb
