// Scanning a folder into the real list, under the real progress window, takes linear time.
#include "bench/Bench.h"
#include "maker/AddFilesForm.h"
#include "maker/ProjectView.h"
#include "platform/windows/qt/QtApplication.h"
#include "tests/support/Books.h"
#include "tests/support/Desktop.h"
#include "tests/support/Files.h"

namespace qb::bench {
namespace {

void WritePages(const test::TempFolder& site, int count)
{
    for (int page = 0; page < count; ++page)
        test::WriteText(site / (std::to_string(page / 100) + '/' + std::to_string(page) + ".htm"),
                        test::Html("Page " + std::to_string(page)));
}

const Benchmark Scan("scan", [](const std::string& /*site*/) {
    const test::TempFolder small;
    const test::TempFolder large;
    WritePages(small, 2'000);
    WritePages(large, 20'000);

    const test::Desktop desktop;
    const QtApplication application;
    maker::ProjectView list(nullptr);
    maker::TfrmAddFiles progress(&list);
    list.resize(280, 600);
    list.show();
    progress.show();
    const auto scan = [&](const test::TempFolder& site) {
        list.Model().Clear();
        progress.AddFolder(site.Path(), list, ".htm", "", true);
        QtApplication::processEvents();
    };
    scan(small);
    ReportRatio("Folder scan into the list: 20,000 files / 2,000 files",
                TimeRatio([&] { scan(large); }, [&] { scan(small); }, 3), 12);
});

} // namespace
} // namespace qb::bench
