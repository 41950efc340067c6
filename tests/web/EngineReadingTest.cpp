// The engine is the reference for what a page says: the title that the maker stores for a page and the words
// that the search finds in it, against what the engine shows of the same bytes, served as a book serves them.
#include "common/text/HtmlPage.h"
#include "common/text/TextSearch.h"
#include "platform/system/EncodingTable.h"
#include "tests/web/BrowserFixture.h"

#include <QStringEncoder>

namespace qb::test {
namespace {

using namespace std::string_literals;

class EngineReading : public BrowserFixture {
protected:
    /// The page's title as the maker reads it, and each word that the engine shows as the search finds it.
    void ReadsAsTheEngine(const std::string& page, bool searchedWhole = true)
    {
        Show(page);
        EXPECT_EQ(TitleOfPage(page), Value("document.title")) << page;
        if (!searchedWhole)
            return;
        const std::string shown = Value("document.body ? document.body.innerText : ''");
        // The search takes every control character for a blank.
        const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
        for (std::string_view rest = shown; !rest.empty();) {
            while (!rest.empty() && blank(rest.front()))
                rest.remove_prefix(1);
            const std::string_view word = rest.substr(0, std::ranges::find_if(rest, blank) - rest.begin());
            if (word.empty())
                break;
            rest.remove_prefix(word.size());
            EXPECT_TRUE(TextSearch(word, true).Finds(page)) << "'" << word << "' in " << page;
        }
    }
};

/// Bytes that most encodings read as characters, some as broken ones.
constexpr std::string_view Sample = "A\xB0\xA1\xC4\xE3 \xA4\xA4z \xD6\xD0\xCE\xC4 \xC1\xB4\xCA\xB8";

TEST_F(EngineReading, EveryLabelOfEveryEncoding)
{
    for (const EncodingEntry& encoding : KnownEncodings()) {
        for (std::string_view labels = encoding.Labels; !labels.empty();) {
            const std::string label(TakeUntil(labels, " "));
            ReadsAsTheEngine("<meta charset=" + label + "><title>" + std::string(Sample) + "</title><p>" +
                             std::string(Sample));
        }
    }
}

TEST_F(EngineReading, TextInEachEncodingDeclaredOrNot)
{
    const std::pair<const char*, const char*> texts[] = {
        {"Shift_JIS", "全文検索システム Namazu 説明書 日本語の文書を扱うための設定ファイルの書き方"},
        {"EUC-JP", "全文検索システム Namazu 説明書 日本語の文書を扱うための設定ファイルの書き方"},
        {"GBK", "全文搜索在每一页中查找读者看到的词语 无论页面使用哪种编码"},
        {"Big5", "全文檢索在每一頁中查找讀者看到的詞語 無論頁面使用哪種編碼"},
        {"EUC-KR", "전체 텍스트 검색은 페이지의 인코딩과 관계없이 독자가 보는 단어를 찾습니다"},
        {"windows-1251", "Полнотекстовый поиск находит слова которые видит читатель"},
        {"KOI8-R", "Полнотекстовый поиск находит слова которые видит читатель"},
        {"windows-1252",
         "La recherche en texte intégral trouve les mots que le lecteur voit, quel que soit le "
         "codage de la page. Ce manuel décrit l’installation et la création de l’index."},
        {"ISO-2022-JP", "全文検索 次の日本語"},
    };
    for (const auto& [encoding, text] : texts) {
        const QString body = QString::fromUtf8(text);
        // Ended in ASCII, so that ISO-2022-JP goes back to it.
        const auto encoded = [&](const QString& some) {
            QStringEncoder encoder(encoding);
            return QByteArray(encoder.encode(some + ' ')).toStdString();
        };
        const std::string title = encoded(body.left(12)), paragraphs = encoded(body.repeated(8));
        for (const bool declared : {true, false}) {
            // Undeclared text in ISO-2022-JP is valid UTF-8, and read as such.
            ReadsAsTheEngine((declared ? "<meta charset="s + encoding + ">" : ""s) + "<title>" + title +
                             "</title><p>" + paragraphs + "</p>");
        }
    }
}

TEST_F(EngineReading, BrokenCharactersMarkupAndByteOrder)
{
    const std::pair<std::string, bool> pages[] = {
        // Broken sequences in the middle and at the end, and ASCII after them.
        {"<meta charset=shift_jis><title>a\x85\x40z \x93</title><p>x\x93<b>y</b> \xFF z \x82", true},
        {"<meta charset=gb18030><title>\xD6\xD0\x81\x30z</title><p>\xD6\xD0\x81\x30z \x81\x30\x81", true},
        {"<meta charset=euc-kr><title>\xB0\xA1\xB0\xDD \xA2\xE8 \xC7\xA5</title><p>\xB0\xA1\xB0\xDD "
         "\xA2\xE8<b>"
         "\xC7\xA5</b> \xB0",
         true},
        {"<meta charset=euc-jp><title>\xAD\xA1\xA1\xC1 10\xA1\xC1"
         "12</title><p>10\xA1\xC1"
         "12 \x8F\xB0",
         true},
        {"<meta charset=big5><title>\xA4\xA4\x87\x40</title><p>\x80\xFF \xA4", true},
        {"<meta charset=utf-8><title>caf\xC3\xA9 \xE4\xB8 \xF4\x90\x80\x80</title><p>\xED\xA0\x80 \xC3",
         true},
        {"<meta charset=iso-2022-jp><title>\x1B$B<!\x1B(B \x1B$B4A\x1B(B</title><p>\x1B$B<!\x1B(B \x1B$B",
         true},
        {"<meta charset=iso-2022-kr><title>hidden</title><p>hidden", true},
        // The tokenizer's comments, noscript and plaintext.
        {"<!-- <title>old</title> --!><title>new</title><p>shown", true},
        {"<!--!> hidden --><p>x <!----!> y <!-- z --!", true},
        {"<!--><title>a</title><!---><p>b", true},
        {"<noscript><meta charset=big5></noscript><title>\xA4\xA4</title><p>\xA4\xE5", true},
        {"<noscript><title>no</title></noscript><title>yes</title>", true},
        {"<plaintext><title>no</title>", false},
        // A byte order mark, and none.
        {Utf16(u"<title>Привет</title><p>мир"), true},
        {Utf16(u"<title>中文</title><p>日本語", true), true},
        {Utf16(u"<title>Grüße</title><p>aus Köln").substr(2), false},
        {"\xEF\xBB\xBF<meta charset=big5><title>caf\xC3\xA9</title>", true},
        // Labels that the engine does not know.
        {"<meta charset=iso-8859-16><title>caf\xC3\xA9</title><p>na\xC3\xAFve", true},
        {"<meta charset=koi8-ru><meta charset=koi8-u><title>\xAE\xA6</title>", true},
    };
    for (const auto& [page, searchedWhole] : pages)
        ReadsAsTheEngine(page, searchedWhole);
}

} // namespace
} // namespace qb::test
