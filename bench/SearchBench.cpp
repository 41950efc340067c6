// The full-text search, with its progress window on the screen, and the titles of the pages, each against
// only reading the same pages: on the site, and on pages in the encodings of other scripts, full of character
// references. Then what the search holds of a large page, and what a long word costs it.
#include "bench/Bench.h"
#include "common/app/Decoder.h"
#include "common/text/HtmlPage.h"
#include "platform/system/File.h"
#include "platform/windows/qt/QtApplication.h"
#include "tests/support/Books.h"
#include "tests/support/Desktop.h"
#include "tests/support/Files.h"

#include <QStringEncoder>
#include <QStringList>

namespace qb::bench {
namespace {

constexpr int LegacyPages = 1'000;
constexpr std::size_t LargePage = 200'000'000;
constexpr std::size_t RepeatsPage = 20'000'000;

struct Script {
    const char* Encoding;
    /// Words apart by blanks, or characters that are words of their own.
    std::string_view Vocabulary;
    bool Words;
};

constexpr Script Scripts[] = {
    {"GB2312",
     "全文搜索在每一页中查找读者看到的词语无论页面使用哪种编码书籍目录内容标题文件打开保存打印设置帮助",
     false},
    {"EUC-KR",
     "전체 텍스트 검색은 페이지의 인코딩과 관계없이 독자가 보는 단어를 찾습니다 설정 파일 목록 내용 제목 "
     "열기 저장 "
     "인쇄 도움말",
     true},
    {"windows-1251",
     "Полнотекстовый поиск находит слова которые видит читатель в любой кодировке страницы Документация "
     "Настройка "
     "файлы Глава",
     true},
    {"Shift_JIS", "全文検索はページの符号化にかかわらず読者が見る言葉を見つけますこんにちは設定文書目次",
     false},
    {"UTF-16LE", "Η αναζήτηση πλήρους κειμένου βρίσκει τις λέξεις που βλέπει ο αναγνώστης σε κάθε σελίδα",
     true},
};

/// As pages in these encodings write what they cannot hold, and some more.
constexpr std::string_view References[] = {"&eacute;",  "&amp;",    "&#233;",   "&#x4E2D;",
                                           "&nbsp;",    "&mdash;",  "&hellip;", "&NotEqualTilde;",
                                           "&copy2024", "&lt;b&gt;"};

/// A page of some kilobytes of text drawn from the script's words, with a reference every few of them, in
/// the script's encoding with a meta element or, in UTF-16, a byte order mark.
std::string LegacyPage(const Script& script, int number, std::uint32_t& random)
{
    const QString vocabulary = QString::fromUtf8(script.Vocabulary.data(), std::ssize(script.Vocabulary));
    const QStringList words = script.Words ? vocabulary.split(' ') : vocabulary.split(QString());
    const auto next = [&](qsizetype count) {
        random = random * 1'103'515'245 + 12'345;
        return static_cast<qsizetype>(random >> 8) % count;
    };
    QString body;
    for (int paragraph = 0; paragraph < 40; ++paragraph) {
        body += "<p class=text>";
        for (int word = 1; word <= 50; ++word) {
            body += words.value(next(words.size()));
            if (word % 7 == 0)
                body += QString::fromUtf8(References[next(std::ssize(References))]);
            if (script.Words)
                body += ' ';
        }
        body += "</p>\n";
    }
    const bool wide = std::string_view(script.Encoding).starts_with("UTF-16");
    const QString title = QString::number(number) + ' ' + words.mid(0, 4).join(script.Words ? " " : "");
    const QString page = "<html><head><title>" + title + "</title>" +
                         (wide ? QString() : QString("<meta charset=%1>").arg(script.Encoding)) +
                         "</head><body>" + body + "</body></html>";
    QStringEncoder encoder(script.Encoding);
    const QByteArray bytes = (wide ? QByteArray("\xFF\xFE") : QByteArray()) + encoder.encode(page);
    return bytes.toStdString();
}

std::vector<test::Page> LegacyBook()
{
    std::vector<test::Page> pages;
    pages.reserve(LegacyPages);
    std::uint32_t random = 1;
    for (int number = 0; number < LegacyPages; ++number) {
        std::string content = LegacyPage(Scripts[number % std::size(Scripts)], number, random);
        std::string title = TitleOfPage(content);
        pages.push_back({.Name = "page" + std::to_string(number) + ".htm",
                         .Content = std::move(content),
                         .Title = std::move(title)});
    }
    return pages;
}

/// A page of `size` bytes, of one paragraph of `text` over and over.
test::Page PageOfRepeats(std::string_view name, std::string_view text, std::size_t size)
{
    std::string content = "<html><head><title>Repeats</title></head><body><p>";
    content.reserve(size);
    while (content.size() + text.size() + 20 < size)
        content += text;
    content += "</p></body></html>";
    return {.Name = std::string(name), .Content = std::move(content), .Title = "Repeats"};
}

void OpenBook(maker::TDecoder& decoder, const std::string& book)
{
    decoder.FileName = book;
    if (!decoder.Open())
        throw std::runtime_error("Cannot read " + decoder.FileName);
}

/// The median ratio of a search over the pages to reading them.
double SearchRatio(const std::string& book)
{
    maker::TDecoder decoder;
    OpenBook(decoder, book);

    const auto readPages = [&] {
        for (int index = 0; const TLZItem& item : decoder.Items()) {
            if (item.Flags.Has(EntryFlag::HtmlPage))
                decoder.GetPage(index);
            ++index;
        }
    };
    // The most work: every page is searched to its end, without regard to case.
    const auto search = [&] { decoder.Search("there is no such text", false, {}); };
    return TimeRatio(search, readPages, 7);
}

/// The median ratio of reading the title of each page, as the maker reads it from the page's file, to only
/// finding and reading the files, as it does first.
double TitleRatio(const std::vector<std::string>& pages)
{
    const auto read = [&] {
        for (const std::string& page : pages) {
            if (FileExists(page))
                ReadFile(page);
        }
    };
    const auto title = [&] {
        for (const std::string& page : pages)
            GetHtmlTitle(page);
    };
    return TimeRatio(title, read, 7);
}

/// The most memory that searching a book of one large page adds, for a word on none of it, over the page.
double SearchMemoryRatio(const test::TempFolder& folder)
{
    const std::string book = test::WritePackage(
        folder / "large.qbk",
        {PageOfRepeats("large.htm", "Straße und Stra&szlig;e, café und cafe\u0301. ", LargePage)});
    maker::TDecoder decoder;
    OpenBook(decoder, book);
    return PeakMemoryAddedBy([&] { decoder.Search("there is no such text", false, {}); }) /
           static_cast<double>(LargePage);
}

/// The median ratio of a search for a word of 1,000 characters to one for a word of 2, on a page of repeats
/// of all but the last letter of the long word, where a match that compares at each place would take its
/// length at each.
double LongWordRatio(const test::TempFolder& folder)
{
    // Each run falls one letter short of the long word, and every "b" is where either word may end.
    const std::string run = std::string(998, 'a') + "b ";
    const std::string book =
        test::WritePackage(folder / "repeats.qbk", {PageOfRepeats("repeats.htm", run, RepeatsPage)});
    maker::TDecoder decoder;
    OpenBook(decoder, book);
    const std::string longWord = std::string(999, 'a') + 'b';
    const auto search = [&](const std::string& word) {
        return [&, word] { decoder.Search(word, false, {}); };
    };
    return TimeRatio(search(longWord), search("cb"), 5);
}

const Benchmark Searching("search", [](const std::string& site) {
    const test::TempFolder folder;
    const test::Desktop desktop;
    const QtApplication application;

    ReportRatio("the search's peak memory added / the largest page, of 200 MB", SearchMemoryRatio(folder), 2);
    ReportRatio("search time: a word of 1,000 characters / a word of 2, on a page of repeats",
                LongWordRatio(folder), 2);

    const std::vector<test::Page> legacyBook = LegacyBook();
    ReportRatio("full-text search / reading the HTML pages",
                SearchRatio(WriteSitePackage(site, folder / "site.qbk")), 3);
    ReportRatio("the same, on 1,000 pages in five encodings of other scripts",
                SearchRatio(test::WritePackage(folder / "legacy.qbk", legacyBook)), 3);

    std::vector<std::string> sitePages, legacyPages;
    for (const TLZFiledata& file : SiteFiles(site)) {
        if (file.IsHtml)
            sitePages.push_back(file.FileName);
    }
    for (const test::Page& page : legacyBook)
        legacyPages.push_back(test::WriteText(folder / ("legacy/" + page.Name), page.Content));
    ReportRatio("a page's title, as the maker reads it / finding and reading its file", TitleRatio(sitePages),
                2);
    ReportRatio("the same, on the pages in five encodings", TitleRatio(legacyPages), 2);
});

} // namespace
} // namespace qb::bench
