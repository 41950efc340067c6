#include "common/text/TextSearch.h"

#include "common/text/CharacterReferences.h"
#include "common/text/HtmlStrip.h"
#include "common/text/PageText.h"
#include "platform/system/TextKey.h"
#include "tests/support/Books.h"

#include <gtest/gtest.h>

#include <functional>

namespace qb {
namespace {

using test::Utf16;

std::string Repeated(std::size_t count, std::string_view text)
{
    std::string repeated;
    while (count-- > 0)
        repeated += text;
    return repeated;
}

struct SearchCase {
    std::string Page;
    std::string Word;
    bool MatchCase;
    bool Found;
};

TEST(TextSearch, FindsWhatAReaderSeesInAnyEncoding)
{
    const SearchCase cases[] = {
        {"<meta charset=euc-kr><p>\xBC\xB3\xC1\xA4 \xC6\xC4\xC0\xCF</p>", "설정", true, true},
        {"<meta http-equiv=Content-Type content='text/html; "
         "charset=windows-1251'><p>\xCF\xF0\xE8\xE2\xE5\xF2</p>",
         "привет", false, true},
        {"<p>\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD</p><meta charset=shift_jis>", "こんにちは", true, true},
        {"<title>\xD6\xD0</title><meta charset=gb2312><p>\xBC\xF2\xCC\xE5\xD6\xD0\xCE\xC4</p>", "简体", true,
         true},
        {Utf16(u"<p>Grüße aus Köln</p>"), "KÖLN", false, true},
        {Utf16(u"<p>日本語</p>", true), "日本語", true, true},
        {"<p>caf\xE9</p>", "CAFÉ", false, true},
        // References, written for what they stand for.
        {"<p>f&uuml;r &#x434;&#1086;&#x43A; &amp;uuml;</p>", "für ДОК", false, true},
        {"<p>&amp;uuml;</p>", "ü", false, false},
        // Markup is no text.
        {"<p title=hidden>shown</p><script>hidden()</script>", "hidden", false, false},
        {"<p>a<b>b</b>c</p>", "abc", true, true},
    };
    for (const auto& [page, word, matchCase, found] : cases)
        EXPECT_EQ(TextSearch(word, matchCase).Finds(page), found) << page << " / " << word;
}

TEST(TextSearch, FindsWhatLooksTheSame)
{
    const SearchCase cases[] = {
        // Unicode's full case folding.
        {"Straße", "STRASSE", false, true},
        {"STRASSE", "straße", false, true},
        {"Straße", "STRASSE", true, false},
        {"ﬁle", "FILE", false, true},
        {"file", "ﬁle", false, true},
        {"Документация", "документация", false, true},
        {"Документация", "документация", true, false},
        {"ΟΔΟΣ", "οδος", false, true},
        {"σοφός", "ΣΟΦΌΣ", false, true},
        // The dotted and the dotless i stay apart, as the default folding keeps them.
        {"Iı", "ii", false, false},
        {"ISTANBUL", "istanbul", false, true},
        {"İstanbul", "istanbul", false, false},
        {"İstanbul", "i\u0307stanbul", false, true},
        // A letter written whole or as a letter and an accent, in the page or in the word.
        {"cafe\u0301", "café", true, true},
        {"café", "cafe\u0301", true, true},
        {"CAFE\u0301", "café", false, true},
        {"caf&eacute;", "cafe\u0301", true, true},
        {"cafe&#x301;", "CAFÉ", false, true},
        {"q\u0307\u0323", "q\u0323\u0307", true, true},
        // Only whole characters: no letter without its accent, no syllable inside a longer one.
        {"café", "cafe", false, false},
        {"cafe\u0301", "cafe", false, false},
        {"q\u0307", "q", true, false},
        {"q\u0307", "\u0307", true, true},
        {"한국어", "하", true, false},
        {"한국어", "한국", true, true},
        {"\u1112\u1161\u11AB", "한", true, true},
        {"\u1112\u1161\u11AB", "하", true, false},
        // Blanks of any kind and number.
        {"one&nbsp;two\r\n   three", "one two three", true, true},
        {"one two", "\u00A0two", true, true},
        {"one&nbsp;&nbsp;two", "one\u00A0two", true, true},
        {"one \t two", "one\u00A0two", true, true},
        {"one\u3000two", "one\u2003two", true, true},
        {"onetwo", "\u00A0two", true, false},
    };
    for (const auto& [text, word, matchCase, found] : cases)
        EXPECT_EQ(TextSearch(word, matchCase).Finds("<p>" + text + "</p>"), found) << text << " / " << word;
}

TEST(TextSearch, FindsAWordWhereverPiecesOfALargePageEnd)
{
    // Pieces are some tens of kilobytes; the word stands across every place where one may end.
    const std::string filler = Repeated(1'000, "<p>Lorem ipsum dolor sit amet</p>\n");
    for (std::size_t offset = 1; offset < 400; offset += 7) {
        const std::string page = "<html>" + filler + Repeated(offset, "x") + " Stra<b>&szlig;e</b> " + filler;
        EXPECT_TRUE(TextSearch("STRASSE", false).Finds(page)) << offset;
        EXPECT_FALSE(TextSearch("STRASSER", false).Finds(page)) << offset;
        const std::string text = TextOfPage(page);
        EXPECT_TRUE(TextSearch("x straße lorem", false).FindsInText(text)) << offset;
    }
    // A page in UTF-16 is read in pieces of its own bytes, which may end inside a character.
    const std::u16string wideFiller(filler.begin(), filler.end());
    for (std::size_t offset = 1; offset < 400; offset += 7) {
        const std::string page = Utf16(u"<html>" + wideFiller + std::u16string(offset, u'x') +
                                       u" Stra<b>\u00DFe</b> " + wideFiller);
        EXPECT_TRUE(TextSearch("STRASSE", false).Finds(page)) << offset;
        EXPECT_FALSE(TextSearch("STRASSER", false).Finds(page)) << offset;
    }
}

TEST(TextSearch, FindsTheSameFarFromAnyOtherText)
{
    // Text that cannot hold the word is not keyed; what stands around it changes nothing, though it ends a
    // piece anywhere near, be it text that can hold none of the word or text that holds some of it.
    const SearchCase cases[] = {
        {"Straße", "STRASSE", false, true},
        {"STRASSE", "straße", false, true},
        {"STRAẞE", "strasse", false, true},
        {"Straße", "strasse", true, false},
        {"ﬁle", "FILE", false, true},
        {"file", "ﬁle", false, true},
        {"ﬁle", "file", true, false},
        {"\u212Aelvin", "kelvin", false, true},
        {"Kelvin", "\u212Aelvin", true, true},
        {"οδός", "ΟΔΌΣ", false, true},
        {"οδοσ", "οδος", false, true},
        {"οδοσ", "οδος", true, false},
        {"cafe\u0301", "café", true, true},
        {"CAFE\u0301", "café", false, true},
        {"café", "cafe", false, false},
        {"q\u0323\u0307", "\u0307", true, true},
        {"\u1E69", "s\u0323\u0307", true, true},
        {"S\u0307\u0323", "\u1E69", false, true},
        {"\u1112\u1161\u11AB", "한", true, true},
        {"한", "\u1112\u1161\u11AB", true, true},
        {"한국어", "하", true, false},
        {"한국어", "국어", true, true},
        {"Документация", "ДОКУМЕНТАЦИЯ", false, true},
        {"Документация", "hello", false, false},
        {"日本語", "本語です", true, false},
        {"one\u00A0\u00A0two", "one two", true, true},
        {"one two", "\u00A0", true, true},
    };
    const std::string fillers[] = {Repeated(10'000, "Բարեւ աշխարհ "),
                                   Repeated(3'000, "lorem ipsum dolor sit amet ")};
    for (const std::string& filler : fillers) {
        for (const std::size_t before : {65'530, 65'533, 65'535, 65'536, 65'538, 100'000}) {
            std::size_t end = before;
            while ((static_cast<unsigned char>(filler[end]) & 0xC0) == 0x80)
                --end;
            const std::string_view head = std::string_view(filler).substr(0, end);
            for (const auto& [text, word, matchCase, found] : cases) {
                const std::string around = std::string(head) + " " + text + " " + filler;
                const TextSearch search(word, matchCase);
                EXPECT_EQ(search.Finds("<p>" + text + "</p>"), found) << text << " / " << word;
                EXPECT_EQ(search.Finds("<p>" + around + "</p>"), found)
                    << before << ": " << text << " / " << word;
                EXPECT_EQ(search.FindsInText(around), found) << before << ": " << text << " / " << word;
            }
        }
    }
}

TEST(TextSearch, FindsAWordAfterTextWithNowhereToCutIt)
{
    const std::string marks = Repeated(600'000, "\u0323");
    EXPECT_TRUE(TextSearch("x\u0323", true).Finds("<p>a" + marks + " x\u0323</p>"));
    EXPECT_FALSE(TextSearch("x\u0307", true).Finds("<p>a" + marks + " x\u0323</p>"));
}

TEST(TextSearch, TakesTimeInProportionToThePageWhateverTheWord)
{
    const std::string page = "<p>" + Repeated(200'000, "a") + "</p>";
    EXPECT_FALSE(TextSearch(Repeated(1'000, "a") + "b", false).Finds(page));
    EXPECT_TRUE(TextSearch(Repeated(1'000, "a"), false).Finds(page));
    EXPECT_TRUE(TextSearch(Repeated(1'000, "A") + "b", false).Finds(page + "b"));
}

/// Feeding a text in two pieces, cut at every place, gives what feeding it whole gives.
template <typename Writer>
void ExpectPiecesMakeTheWhole(std::string_view text, const std::function<Writer()>& make)
{
    std::string whole;
    Writer one = make();
    one.Write(text, whole);
    one.Finish(whole);
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        std::string pieces;
        Writer two = make();
        two.Write(text.substr(0, cut), pieces);
        two.Write(text.substr(cut), pieces);
        two.Finish(pieces);
        EXPECT_EQ(pieces, whole) << text << " cut at " << cut;
    }
}

TEST(TextSearch, ReadsAPageInPiecesAsItWouldWhole)
{
    const char* pages[] = {
        "<p>a<!--> b <!-- c --> d</p><script>x<y</script > e<style>s</style>f<scriptx>g</scriptx>",
        "<title>t</title>u<xml>v</xml>w<!-- never closed",
        "x<script>never closed",
    };
    for (const char* page : pages) {
        ExpectPiecesMakeTheWhole<MarkupStripper>(page, [] { return MarkupStripper(); });
        EXPECT_EQ(TextOfPage(page), StripMarkup(page));
    }
    // Comments as browsers end them.
    const std::string_view comments = "a<!-- b --!> c <!--!> d --> e <!----!> f <!-- g -->h<!-- i --!";
    ExpectPiecesMakeTheWhole<MarkupStripper>(comments, [] { return MarkupStripper(true); });
    EXPECT_EQ(TextOfPage(comments), "a c  e  f h");
    EXPECT_EQ(StripMarkup(comments), "a e h");
    ExpectPiecesMakeTheWhole<ReferenceDecoder>(
        "&eacute;&eacutex &notin; &notit; &#x4E2D;&#0000000000065;&#99999999999999999; &amp",
        [] { return ReferenceDecoder(); });
    for (const bool caseless : {false, true}) {
        ExpectPiecesMakeTheWhole<TextKeyWriter>("Stra\u00DFe E\u0301\u0323 \u1112\u1161\u11AB\u0130I\u03A3",
                                                [&] { return TextKeyWriter(caseless); });
    }
}

} // namespace
} // namespace qb
