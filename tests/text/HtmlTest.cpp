#include "common/text/HtmlPage.h"
#include "common/text/HtmlText.h"
#include "common/text/PageText.h"
#include "common/text/Search.h"
#include "platform/system/Text.h"
#include "tests/support/Books.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qb {
namespace {

using namespace test;
using namespace std::string_literals;

std::string Repeated(int count, std::string_view text)
{
    std::string repeated;
    while (count-- > 0)
        repeated += text;
    return repeated;
}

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

TEST(HtmlPage, ShowsTheTitleAsABrowserDoes)
{
    const std::pair<std::string, std::string> cases[] = {
        // References, of which a browser decodes the old names without their semicolon too.
        {"<title>Java SE 17 &amp; JDK 17</title>", "Java SE 17 & JDK 17"},
        {"<title>&#8212;&#x2014;&#X2014&#150;&#129;&euro;&apos;&hellip;&thetasym;</title>",
         "——\u2014–\u0081€'…ϑ"},
        {"<title>&copy2020 &AMP &notit; &eacute;t&eacutee</title>", "©2020 & ¬it; étée"},
        {"<title>&bogus; &#; &#x; &#xZ; & &;</title>", "&bogus; &#; &#x; &#xZ; & &;"},
        {"<title>&#0;&#xD800;&#x110000;&#99999999999;</title>", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"<title>&lt;b&gt;</title>", "<b>"},
        // Every name of HTML, also those of two characters.
        {"<title>&check;&bigstar;&Afr;&NotEqualTilde;&fjlig;&nGt;</title>", "✓★𝔄≂̸fj≫⃒"},
        // The declared encoding, before the title or after it, outside comments, scripts and attributes.
        {"<meta charset=gb2312><title>\xD6\xD0\xCE\xC4</title>", "中文"},
        {"<title>\xA4\xA4\xA4\xE5</title><meta charset=big5>", "中文"},
        {"<META HTTP-EQUIV=Content-Type CONTENT='text/html; "
         "CHARSET=\"big5\"'><title>\xA4\xA4\xA4\xE5</title>",
         "中文"},
        {"<meta http-equiv='content-type' content='text/html;charset=shift_jis'/><title>\x93\xFA</title>",
         "日"},
        {"<meta charset=\" iso-8859-1 \"><title>\x93q\x94</title>", "“q”"},
        {"<meta charset=koi8-r><title>\xF0\xD2\xC9\xD7\xC5\xD4</title>", "Привет"},
        {"<meta charset=utf-16><title>caf\xC3\xA9</title>", "café"},
        {"<meta content='charset=big5'><title>caf\xC3\xA9</title>", "café"},
        {"<!-- <meta charset=big5> --><title>caf\xC3\xA9</title>", "café"},
        {"<script>document.write('<meta charset=big5>')</script><title>caf\xC3\xA9</title>", "café"},
        {"<link title='<meta charset=big5>' href=a.css><title>caf\xC3\xA9</title>", "café"},
        {"<meta charset=x-unknown><meta charset=windows-1251><title>\xCC\xE8\xF0</title>", "Мир"},
        {"<meta charset=utf-8><title>caf\xE9</title>", "caf\uFFFD"},
        // Every label of the browsers' table, such as these that were once read as Windows-1252.
        {"<meta charset=x-cp1251><title>\xCC\xE8\xF0</title>", "Мир"},
        {"<meta charset=koi8_r><title>\xCC\xC5\xD3</title>", "лес"},
        {"<meta charset=logical><title>\xF9\xEC\xE5\xED</title>", "שלום"},
        {"<meta charset=x-euc-jp><title>\xC1\xB4\xCA\xB8</title>", "全文"},
        // ISO-2022-JP, whose bytes are all ASCII and may read as markup: here "<!" is one character.
        {"<meta charset=iso-2022-jp><title>\x1B$BA4J8\x1B(B \x1B$B<!\x1B(B</title>", "全文 次"},
        {"<title>\x1B$BF|K\\8l\x1B(B</title><meta charset=csISO2022JP>", "日本語"},
        // Labels whose text browsers do not read at all.
        {"<meta charset=iso-2022-kr><title>x</title>", ""},
        // A broken character of four bytes loses none of the ASCII after it.
        {"<meta charset=gb18030><title>\xD6\xD0\x81\x30z</title>", "中\uFFFD0z"},
        // Beyond the first 1,024 bytes, only the head is looked through.
        {"<title>\xA4\xA4</title><style>" + std::string(1100, ' ') + "</style><meta charset=big5>", "中"},
        {"<title>caf\xC3\xA9</title><p>" + std::string(1100, ' ') + "<meta charset=big5>", "café"},
        {"<title>\xA4\xA4</title><body><p><meta charset=big5>", "中"},
        // The engine looks for a declaration with scripts off, where noscript holds tags.
        {"<noscript><meta charset=big5></noscript><title>\xA4\xA4</title>", "中"},
        // Out of the head, a meta element that starts among the first 1,024 bytes counts.
        {"<title>\xA4\xA4</title><body><p>" + std::string(1021 - 26, ' ') + "<meta charset=big5>", "中"},
        {"<title>caf\xC3\xA9</title><body><p>" + std::string(1024 - 29, ' ') + "<meta charset=big5>", "café"},
        {"<title>caf\xC3\xA9</title><body><!-- <meta charset=big5> --><p title='<meta charset=big5>'>",
         "café"},
        // A byte order mark holds against any declaration.
        {"\xEF\xBB\xBF<meta charset=big5><title>caf\xC3\xA9</title>", "café"},
        {Utf16(u"<meta charset=big5><title>Привет</title>"), "Привет"},
        {Utf16(u"<title>中文 &amp; 日本語</title>", true), "中文 & 日本語"},
        // A long page in UTF-16, its title far in, or after a comment that starts near the top.
        {Utf16(std::u16string(3000, u' ') + u"<title>Привет</title>"), "Привет"},
        {Utf16(u"<!--" + std::u16string(3000, u' ') + u"<title>no</title>--><title>yes</title>", true),
         "yes"},
        // Without a known declaration: UTF-8 when valid, else as the system's detector finds, here
        // Windows-1252, and EUC-JP.
        {"<meta charset=x-unknown><title>caf\xE9 \x80</title>", "café €"},
        {"<title>\x81\x8D\x8F\x90\x9D</title>", "\u0081\u008D\u008F\u0090\u009D"},
        {"<meta charset=x-user-defined><title>\x81\xE9</title>", "\u0081é"},
        {"<title>caf\xC3\xA9</title>", "café"},
        {"<title>\xC1\xB4\xCA\xB8\xB8\xA1\xBA\xF7\xA5\xB7\xA5\xB9\xA5\xC6\xA5\xE0 Namazu "
         "\xC0\xE2\xCC\xC0\xBD\xF1</"
         "title><p>\xC1\xB4\xCA\xB8\xB8\xA1\xBA\xF7\xA4\xCE\xA5\xB7\xA5\xB9\xA5\xC6\xA5\xE0",
         "全文検索システム Namazu 説明書"},
        // The title is a tag of its own.
        {"<!-- <title>old</title> --><title>new</title>", "new"},
        {"<script>document.title = '<title>x</title>'</script><title>y</title>", "y"},
        {"<titles>no</titles><title>yes</title>", "yes"},
        {"<!-- <title>old</title> --><p title='<title>x</title>'>", ""},
        {"<titles>no</titles>", ""},
        {"<title>a < b <i>c</i></title >", "a < b <i>c</i>"},
        // As the engine's tokenizer: a comment ends at "--!>" too, noscript holds text and plaintext all the
        // rest.
        {"<!-- <title>old</title> --!><title>new</title>", "new"},
        {"<noscript><title>no</title></noscript><title>yes</title>", "yes"},
        {"<plaintext><title>no</title>", ""},
        // Blanks, also those of references, become one; a no-break space stays.
        {"<title>\n  a \t\r\n b&#10;&#32;c&nbsp;d \x01</title>", "a b c\u00A0d"},
        // The cut counts characters once they are decoded.
        {"<title>" + Repeated(100, "&eacute;") + "</title>", Repeated(100, "é")},
        {"<title>" + Repeated(101, "&eacute;") + "</title>", Repeated(98, "é") + "..."},
        {"<meta charset=gbk><title>" + Repeated(120, "\xD6\xD0") + "</title>", Repeated(98, "中") + "..."},
    };
    for (const auto& [page, title] : cases)
        EXPECT_EQ(TitleOfPage(page), title) << page;
}

TEST(HtmlPage, KnowsAPageByTheExtensionOfItsLastPart)
{
    const std::pair<std::string_view, bool> cases[] = {
        {"a.htm", true},        {"d/A.HTML", true},    {"x.Php", true},    {"c:\\b.shtml", true},
        {".aspx", true},        {"a.html.bak", false}, {"a.xhtml", false}, {"page.htm/x", false},
        {"page.htm\\x", false}, {"htm", false},        {"", false},        {"a.ht", false},
    };
    for (const auto& [name, isPage] : cases)
        EXPECT_EQ(HasHtmlExtension(name), isPage) << name;
}

TEST(HtmlPage, ReadsTheTitle)
{
    const auto accents = [](int count) { return Repeated(count, "é"); };
    const std::pair<std::string, std::string> cases[] = {
        {"<TITLE lang=en>\n Q &amp; A </TITLE>", "Q & A"},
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
