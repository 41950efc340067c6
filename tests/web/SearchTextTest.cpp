// The full-text search holds to what the engine shows of a page: a word is found where a reader sees it.
#include "common/text/TextSearch.h"
#include "tests/web/BrowserFixture.h"

namespace qb::test {
namespace {

using SearchText = BrowserFixture;

TEST_F(SearchText, FindsWhatTheEngineShows)
{
    const struct {
        std::string Page;
        std::string Word;
        bool MatchCase;
        bool Found;
    } cases[] = {
        {"<meta charset=utf-8><p>Die breite Straße</p>", "BREITE STRASSE", false, true},
        {"<meta charset=utf-8><p>Die breite Straße</p>", "breite strasse", true, false},
        {"<meta charset=windows-1252><p>Caf\xE9 au lait</p>", "CAFÉ AU", false, true},
        {"<meta charset=utf-8><p>Cafe&#x301; au lait</p>", "café", false, true},
        {"<p>Caf&eacute; au lait</p>", "cafe\u0301 au", true, false},
        {"<p>Caf&eacute; au lait</p>", "cafe", false, false},
        {"<meta charset=utf-8><p>ﬁle</p>", "FILE", false, true},
        {"<meta charset=utf-8><p>ΟΔΟΣ</p>", "οδος", false, true},
        {"<meta charset=utf-8><p>İstanbul</p>", "istanbul", false, false},
        {"<meta charset=euc-kr><p>\xC7\xD1\xB1\xB9</p>", "한국", true, true},
        {"<meta charset=euc-kr><p>\xC7\xD1\xB1\xB9</p>", "하", true, false},
        {"<meta charset=shift_jis><p>\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD</p>", "こんにちは", true, true},
        {"<p>one&nbsp;&nbsp;two\n three</p>", "one\u00A0two three", true, true},
        {"<p>a<b>b</b>c</p><script>hidden()</script><style>p { color: red }</style>", "abc", true, true},
        {"<p>a<b>b</b>c</p><script>hidden()</script><style>p { color: red }</style>", "hidden", false, false},
        {"<p>&lt;b&gt; shown</p>", "<b> SHOWN", false, true},
    };
    for (const auto& [page, word, matchCase, found] : cases) {
        Show(page);
        const TextSearch search(word, matchCase);
        EXPECT_EQ(search.FindsInText(Value("document.body.innerText")), found)
            << "as the engine shows " << page;
        EXPECT_EQ(search.Finds(page), found) << "as the search reads " << page;
    }
}

} // namespace
} // namespace qb::test
