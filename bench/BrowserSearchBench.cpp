// The book browser's full-text search, from its Find button to its result list, on a large generated book:
// what a hit costs on top of reading and converting every page.
#include "bench/Bench.h"
#include "bench/BookBrowser.h"
#include "tests/support/Books.h"
#include "tests/support/Widgets.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace qb::bench {
namespace {

constexpr int Pages = 10'000;

/// Pages of some kilobytes of prose, each holding the word "everywhere".
std::vector<test::Page> LargeBook()
{
    std::string prose;
    for (int sentence = 0; sentence < 40; ++sentence)
        prose += "<p>The quick reader turns page after page of a long manual, sentence " +
                 std::to_string(sentence) + ".</p>\n";
    std::vector<test::Page> pages;
    pages.reserve(Pages);
    for (int page = 0; page < Pages; ++page) {
        const std::string title = "Chapter " + std::to_string(page);
        pages.push_back({.Name = "chapter" + std::to_string(page) + ".html",
                         .Content = test::Html(title, prose + "<p>It is found everywhere.</p>"),
                         .Title = title});
    }
    return pages;
}

const Benchmark BrowserSearch("browser-search", [](const std::string& /*site*/) {
    BookBrowser browser;
    maker::TfrmView& view = browser.View;
    view.OpenBook(test::WritePackage(browser.Folder / "large.qbk", LargeBook()));
    test::Find<QAction>(view, "mmFullText").trigger();

    auto& words = test::Find<QLineEdit>(view, "edtTest");
    auto& find = test::Find<QPushButton>(view, "btnFindAll");
    const QAbstractItemModel& results = *test::Find<QTreeView>(view, "lsvResult").model();
    const auto search = [&](const char* word, int hits) {
        return [&, word, hits] {
            words.setText(word);
            find.click();
            if (results.rowCount() != hits)
                throw std::runtime_error("The search for \"" + std::string(word) + "\" found " +
                                         std::to_string(results.rowCount()) + " pages");
        };
    };
    ReportRatio("book browser search, time: a word on all of 10,000 pages / on none",
                TimeRatio(search("everywhere", Pages), search("nowhere", 0), 3), 1.3);
});

} // namespace
} // namespace qb::bench
