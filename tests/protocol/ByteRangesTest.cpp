#include "platform/web/ByteRanges.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(ByteRanges, AreServedAsAWebServerServesThem)
{
    constexpr std::uint64_t Size = 2048;
    constexpr RangeAnswer Whole{};
    constexpr RangeAnswer None{.Served = RangeAnswer::NoPart};
    const auto part = [](std::uint64_t first, std::uint64_t last) {
        return RangeAnswer{.Served = RangeAnswer::OnePart, .Part = {first, last}};
    };
    const struct {
        const char* Header;
        RangeAnswer Answer;
    } cases[] = {
        {"", Whole},
        {"bytes=0-", part(0, 2047)},
        {"bytes=2047-", part(2047, 2047)},
        {"bytes=1000-1999", part(1000, 1999)},
        {"bytes=5-1000000", part(5, 2047)},
        {"bytes=7-7", part(7, 7)},
        {"bytes=-1", part(2047, 2047)},
        {"bytes=-10", part(2038, 2047)},
        {"bytes=-100000", part(0, 2047)},
        // The engine serves no part of several.
        {"bytes=0-1,5-6", Whole},
        {"bytes=0-1,4096-,-2", Whole},
        {"bytes=4096-,-10", Whole},
        // The forms of a range that the engine reads too.
        {"BYTES=3-5", part(3, 5)},
        {" bytes = 3 - 5 ", part(3, 5)},
        {"bytes=\t-3\t", part(2045, 2047)},
        {"bytes=+3-+5", part(3, 5)},
        {"bytes=-+3", part(2045, 2047)},
        {"bytes=,3-5,", part(3, 5)},
        // Past the end.
        {"bytes=2048-", None},
        {"bytes=100000-", None},
        {"bytes=4096-4100", None},
        {"bytes=2048-2048", None},
        {"bytes=-0", None},
        {"bytes=2048-,3000-", None},
        {" Bytes = 2048 - ", None},
        {"bytes=+2048-", None},
        {"bytes=2048-,", None},
        {"bytes=9223372036854775807-", None},
        // No set of byte ranges.
        {"bytes=5-3", Whole},
        {"bytes=2048-,5-3", Whole},
        {"bytes=-", Whole},
        {"bytes=", Whole},
        {"bytes=,", Whole},
        {"bytes=2048", Whole},
        {"bytes=-2048-", Whole},
        {"bytes=--1", Whole},
        {"bytes=2048-x", Whole},
        {"bytes=0x800-", Whole},
        {"bytes=2 048-", Whole},
        {"bytes=9223372036854775808-", Whole},
        {"bytes=99999999999999999999-", Whole},
        {"bytes=\"2048-\"", Whole},
        {"lines=2048-", Whole},
        {"2048-", Whole},
    };
    for (const auto& [header, answer] : cases) {
        const RangeAnswer got = AnswerToRange(header, Size);
        EXPECT_TRUE(got == answer) << '"' << header << "\": " << got.Served << ' ' << got.Part.First << '-'
                                   << got.Part.Last;
    }
}

} // namespace
} // namespace qb
