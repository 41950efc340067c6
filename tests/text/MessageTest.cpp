#include "common/text/Format.h"
#include "common/text/IntTriple.h"
#include "common/text/Links.h"
#include "tests/support/Files.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(Format, SurvivesAnyPattern)
{
    EXPECT_EQ(Format("%d of %s, 100%%", 3, "%s"), "3 of %s, 100%");
    EXPECT_EQ(Format("%s files", 12), "12 files");
    EXPECT_EQ(Format("Found: ", 12), "Found: ");
    EXPECT_EQ(Format("%n%x%999999s %s %s %", "a"), "%n%x%999999s a %s %");
}

TEST(IntTriple, ReadsWhatIsThere)
{
    EXPECT_EQ(IntTripleToText({-1, 0, 480}), "-1;0;480;");
    EXPECT_EQ(TextToIntTriple("3=12;0;250;"), (IntTriple{12, 0, 250}));
    EXPECT_EQ(TextToIntTriple("12;0"), (IntTriple{12, -1, -1}));
    EXPECT_EQ(TextToIntTriple("12;x;5;"), std::nullopt);
    EXPECT_EQ(TextToIntTriple("12;x;5;", -1), (IntTriple{12, -1, 5}));
}

TEST(Links, OpenOnlyAsWebOrMailAddresses)
{
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"http://a.example/B", "http://a.example/B"},
        {"HTTPS://a.example/B", "https://a.example/B"},
        {" www.a.example ", "http://www.a.example"},
        {"me@a.example", "mailto:me@a.example"},
        {"Mailto:me@a.example", "mailto:me@a.example"},
        {"http://a.example/@me", "mailto:http://a.example/@me"},
        {"/bin/sh", {}},
        {"file:///etc/passwd", {}},
        {"run.desktop", {}},
        {"--manual", {}},
        {"http://a.example/\nb", {}},
        {"", {}},
    };
    for (const auto& [link, address] : cases)
        EXPECT_EQ(AddressOfLink(link), address) << link;
}

TEST(Links, APathWithAnAtSignStaysAPath)
{
    OpenPath("/home/me@work/Help.chm");
    EXPECT_TRUE(test::WaitUntil([] { return test::ShellOpened() == "/home/me@work/Help.chm\n"; }));
}

} // namespace
} // namespace qb
