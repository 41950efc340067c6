// The book browser's result list: what a row costs when a search finds every page of a large book, and that
// the next search gives it back.
#include "bench/Bench.h"
#include "bench/BookBrowser.h"
#include "tests/support/Books.h"
#include "tests/support/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace qb::bench {
namespace {

constexpr int Pages = 100'000;

const Benchmark ResultList("result-list", [](const std::string& /*site*/) {
    BookBrowser browser;
    maker::TfrmView& view = browser.View;
    std::vector<test::Page> pages;
    pages.reserve(Pages);
    for (int page = 0; page < Pages; ++page) {
        const std::string title = "Chapter " + std::to_string(page) + " of a long book";
        pages.push_back(
            {.Name = "part" + std::to_string(page / 1000) + "/chapter" + std::to_string(page) + ".html",
             .Content = test::Html(title, "<p>It is found everywhere.</p>"),
             .Title = title});
    }
    view.OpenBook(test::WritePackage(browser.Folder / "large.qbk", pages));
    pages = {};
    test::Find<QAction>(view, "mmFullText").trigger();

    auto& words = test::Find<QLineEdit>(view, "edtTest");
    auto& find = test::Find<QPushButton>(view, "btnFindAll");
    const QAbstractItemModel& results = *test::Find<QTreeView>(view, "lsvResult").model();
    // What the process has allocated once the list shows what the search found.
    const auto search = [&](const char* word, int hits) {
        words.setText(word);
        find.click();
        QApplication::processEvents();
        if (results.rowCount() != hits)
            throw std::runtime_error("The search for \"" + std::string(word) + "\" found " +
                                     std::to_string(results.rowCount()) + " pages");
        return MemoryAllocated();
    };

    // The first search also takes what every later one reuses. What a search needs besides the list is part
    // of all three figures.
    search("nowhere", 0);
    const double empty = search("nowhere", 0);
    const double full = search("everywhere", Pages);
    const double cleared = search("nowhere", 0);
    ReportRatio("book browser result list, memory: bytes a row of 100,000 / 1", (full - empty) / Pages, 200);
    ReportRatio("the same, still allocated once the next search has cleared the list / what it added",
                std::max(cleared - empty, 0.0) / (full - empty), 0.1);
});

} // namespace
} // namespace qb::bench
