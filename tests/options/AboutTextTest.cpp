#include "maker/options/AboutText.h"

#include <gtest/gtest.h>

namespace qb::maker {
namespace {

TEST(AboutText, IsTitleLinkAndThreeLinesOfInformation)
{
    constexpr std::pair<const char*, const char*> Cases[] = {
        {"", ""},
        {"A", "A\r\nA\r\n\r\n\r\n"},
        {"A\nB\nC", "A\r\nC\r\nB\r\n\r\n"},
        {"A\nB\nC\nD\nE", "A\r\nE\r\nB\r\nC\r\nD"},
        {"A\nB\nC\nD\nE\n", "A\r\nE\r\nB\r\nC\r\nD"},
        {"A\nB\nC\nD\nE\nF\nG", "A\r\nG\r\nB\r\nC\r\nD"},
    };
    for (const auto& [memo, text] : Cases)
        EXPECT_EQ(ComposeAboutText(memo), text) << memo;
}

} // namespace
} // namespace qb::maker
