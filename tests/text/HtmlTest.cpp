#include "common/text/HtmlPage.h"
#include "common/text/HtmlText.h"
#include "common/text/Search.h"
#include "platform/system/Text.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qb {
namespace {

using namespace test;
using namespace std::string_literals;

TEST(SearchBuffer, FoldsOnlyAsciiLetters)
{
    EXPECT_EQ(SearchBuffer("a needle, a NEEDLE", "NEEDLE", false), 2);
    EXPECT_EQ(SearchBuffer("a needle, a NEEDLE", "NEEDLE", true), 12);
    EXPECT_EQ(SearchBuffer("é[", "É", false), -1);
    EXPECT_EQ(SearchBuffer("é[", "{", false), -1);
    EXPECT_EQ(SearchBuffer("ab", "abc", true), -1);
    EXPECT_EQ(SearchBuffer({}, {}, true), 0);
}

TEST(SearchBuffer, FindsAPatternAtEveryPlaceOfALongBuffer)
{
    for (const std::string pattern : {"<", "é", "<Style"}) {
        for (int at = 0; at <= 200; ++at) {
            // Among bytes that differ from "<" as a capital does from its small letter.
            const std::string buffer = std::string(200, '\x1C').insert(at, pattern);
            EXPECT_EQ(SearchBuffer(buffer, pattern, true), at);
            EXPECT_EQ(SearchBuffer(buffer, LowerAscii(pattern), false), at);
            EXPECT_EQ(SearchBuffer(buffer, pattern + '!', false), -1);
        }
    }
}

TEST(HtmlText, Converts)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<p>word</p>", "word\r\n"},
        {"  indented \n \t\r\n\rlast", "  indented \r\nlast\r\n"},
        {"<title>t</title><style>s</style><xml>x</xml><!-- a > b --> word", " word\r\n"},
        {"a<script>if (1 < 2) x()</script >b", "ab\r\n"},
        {"a<script>never closed", "a\r\n"},
        {"a<script></script", "a\r\n"},
        {"a<!-->b", "ab\r\n"},
        {"<SCRIPT>code</SCRIPT>", "code\r\n"},
        {"a < b", "a \r\n"},
        {"&lt;b&GT;&Quot;&amp;lt;&#65;&", "<b>\"&amp;lt;&#65;&\r\n"},
        {"&NBSP;\n", " \r\n"},
        {"before\0after"s, "before\r\n"},
        {"", ""},
    };
    for (const auto& [page, text] : cases)
        EXPECT_EQ(THtmlText().Convert(page), text) << page;
    EXPECT_EQ(THtmlText{.DeleteBlankLines = false}.Convert("a\n\n<br>\0b"s), "a\n\n\0b"s);
}

TEST(HtmlText, ConvertFileNeverHarmsItsSource)
{
    const TempFolder folder;
    WriteTree(folder.Path(), {{"page.htm", "<b>x</b>"}, {"page.txt", "old"}});
    std::filesystem::create_hard_link(folder / "page.htm", folder / "same.txt");
    const FileTree before = ReadTree(folder.Path());
    const THtmlText converter;

    EXPECT_EQ(converter.ConvertFile(folder / "missing.htm", folder / "page.txt"), -1);
    for (const char* target : {"page.htm", "./page.htm", "same.txt", "missing/page.txt"})
        EXPECT_EQ(converter.ConvertFile(folder / "page.htm", folder / target), -2) << target;
    EXPECT_EQ(ReadTree(folder.Path()), before);

    EXPECT_EQ(converter.ConvertFile(folder / "page.htm", folder / "page.txt"), 0);
    EXPECT_EQ(ReadText(folder / "page.txt"), "x\r\n");
}

TEST(HtmlPage, ReadsTheTitle)
{
    const auto accents = [](int count) {
        std::string text;
        while (count-- > 0)
            text += "é";
        return text;
    };
    const std::pair<std::string, std::string> cases[] = {
        {"<TITLE lang=en>\n Q &amp; A </TITLE>", "Q &amp; A"},
        {"<title>", ""},
        {"<title>cut<", ""},
        {"no title", ""},
        {"<title>" + accents(100) + "</title>", accents(100)},
        {"<title>" + accents(101) + "</title>", accents(98) + "..."},
    };
    const TempFolder folder;
    for (const auto& [page, title] : cases) {
        const HtmlTitle found = GetHtmlTitle(WriteText(folder / "page.HTM", page));
        EXPECT_TRUE(found.IsHtml);
        EXPECT_EQ(found.Title, title);
    }
    EXPECT_FALSE(GetHtmlTitle(WriteText(folder / "page.txt", "<title>t</title>")).IsHtml);
    EXPECT_FALSE(GetHtmlTitle(folder / "missing.htm").IsHtml);
}

} // namespace
} // namespace qb
