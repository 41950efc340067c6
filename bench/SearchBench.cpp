// The full-text search, with its progress window on the screen, against only reading the same pages.
#include "bench/Bench.h"
#include "common/app/Decoder.h"
#include "platform/windows/qt/QtApplication.h"
#include "tests/support/Desktop.h"
#include "tests/support/Files.h"

namespace qb::bench {
namespace {

const Benchmark Searching("search", [](const std::string& site) {
    const test::TempFolder folder;
    const test::Desktop desktop;
    const QtApplication application;

    maker::TDecoder decoder;
    decoder.FileName = WriteSitePackage(site, folder / "site.qbk");
    if (!decoder.Open())
        throw std::runtime_error("Cannot read " + decoder.FileName);

    const auto readPages = [&] {
        for (int index = 0; const TLZItem& item : decoder.Items()) {
            if (item.Flags.Has(EntryFlag::HtmlPage))
                decoder.GetPage(index);
            ++index;
        }
    };
    // The most work: every page is searched to its end, without regard to case.
    const auto search = [&] { decoder.Search("there is no such text", false, {}); };
    ReportRatio("full-text search / reading the HTML pages", TimeRatio(search, readPages, 7), 3);
});

} // namespace
} // namespace qb::bench
