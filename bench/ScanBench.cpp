// Scanning a folder into the real list, under the real progress window, takes linear time; and the maker's
// own scan costs little more than reading the files and their titles.
#include "bench/Bench.h"
#include "common/text/HtmlPage.h"
#include "maker/AddFilesForm.h"
#include "maker/MainForm.h"
#include "maker/Program.h"
#include "maker/ProjectView.h"
#include "platform/system/Folder.h"
#include "platform/system/Path.h"
#include "platform/windows/qt/QtApplication.h"
#include "tests/support/Books.h"
#include "tests/support/Desktop.h"
#include "tests/support/Files.h"

#include <QMenu>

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

/// What any program must do to list a folder's pages.
void ReadFilesAndTitles(const std::string& folder)
{
    const std::string root = WithTrailingSlash(folder);
    std::size_t titles = 0;
    WalkFolder(root, true, [&](const std::string& name, const FolderEntry& entry) {
        if (!entry.IsFolder)
            titles += GetHtmlTitle(root + name).Title.size();
        return true;
    });
    if (titles == 0)
        throw std::runtime_error("No titles in " + folder);
}

const Benchmark MakerScan("maker-scan", [](const std::string& /*site*/) {
    const test::TempFolder bin;
    const test::TempFolder site;
    WritePages(site, 10'000);

    const test::Desktop desktop;
    QtApplication application;
    maker::MakerProgram program(bin / "quillbinder", {site.Path()});
    if (!program.Start())
        throw std::runtime_error("The maker does not start");
    // The folder of the command line is opened by the loop; the menu of recent folders opens it again.
    QtApplication::processEvents();
    auto* const recent = maker::frmMain->findChild<QMenu*>("mmRecent");
    if (!recent || recent->actions().size() != 1)
        throw std::runtime_error("The folder was not opened");
    const auto scan = [&] { recent->actions().front()->trigger(); };
    ReportRatio("the maker's scan of 10,000 files / reading them and their titles",
                TimeRatio(
                    scan, [&] { ReadFilesAndTitles(site.Path()); }, 5),
                3);
    maker::frmMain->close();
});

} // namespace
} // namespace qb::bench
