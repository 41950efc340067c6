// A page that reads a large entry of its book: the memory that serving it adds to the program, against the
// entry's own size.
#include "bench/Bench.h"
#include "bench/BookBrowser.h"
#include "common/app/MyWebBrowser.h"
#include "common/protocol/Address.h"
#include "platform/windows/qt/QtApplication.h"
#include "tests/support/Books.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"

namespace qb::bench {
namespace {

constexpr std::size_t EntrySize = std::size_t{256} << 20;

const Benchmark LargePage("large-page", [](const std::string& /*site*/) {
    BookBrowser browser;
    maker::TfrmView& view = browser.View;
    test::WhileWaiting = [] { QtApplication::processEvents(); };
    {
        std::string text(EntrySize, ' ');
        for (std::size_t line = 0; line + 64 <= text.size(); line += 64) {
            const std::string number = "line " + std::to_string(line / 64);
            std::ranges::copy(number, text.begin() + static_cast<std::ptrdiff_t>(line));
            text[line + 63] = '\n';
        }
        test::FixedOptions fast;
        fast.Options.CompressLevel = 1; // zlib's best level would take minutes over so much
        test::WritePackage(
            browser.Folder / "large.qbk",
            {{"index.htm", test::Html("Home"), "Home"},
             {"read.htm",
              test::Html(
                  "",
                  "<script>const readers = Number(location.search.slice(1)); let left = readers, read = 0;"
                  "for (let reader = 0; reader < readers; ++reader) {"
                  "const request = new XMLHttpRequest; request.open('GET', 'large.txt');"
                  "request.responseType = 'arraybuffer'; request.onload = () => {"
                  "read += request.response.byteLength;"
                  "if (--left == 0) document.title = 'read ' + read };"
                  "request.onerror = () => document.title = 'failed';"
                  "request.send() }</script>")},
             {"large.txt", std::move(text)}},
            fast);
    }
    view.OpenBook(browser.Folder / "large.qbk");
    auto& web = test::Find<maker::TMyWebBrowser>(view, "mWeb");
    if (!test::WaitUntil([&] { return !web.Busy(); }))
        throw std::runtime_error("The home page does not open");

    const auto read = [&](int readers) {
        return [&, readers] {
            web.NavigateWithMethod(AddressOfEntry("read.htm") + '?' + std::to_string(readers));
            const QString done = "read " + QString::number(readers * EntrySize);
            if (!test::WaitUntil([&] { return view.windowTitle().contains(done); }, std::chrono::minutes(5)))
                throw std::runtime_error("The page cannot read the entry: " +
                                         view.windowTitle().toStdString());
        };
    };
    ReportRatio("a page reading a 256 MiB entry: peak memory it adds / the entry",
                PeakMemoryAddedBy(read(1)) / static_cast<double>(EntrySize), 1.1);
    ReportRatio("the same, four times at once", PeakMemoryAddedBy(read(4)) / static_cast<double>(EntrySize),
                1.1);
});

} // namespace
} // namespace qb::bench
