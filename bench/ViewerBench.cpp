// What the viewer adds to the cost of the engine it shows its pages in.
#include "bench/Bench.h"
#include "common/text/Consts.h"
#include "platform/system/Folder.h"
#include "platform/system/Text.h"
#include "tests/support/Books.h"
#include "tests/support/Desktop.h"
#include "tests/support/Files.h"

#include <thread>

#include <unistd.h>

namespace qb::bench {
namespace {

/// Of a process and all it has started; pages that several of them map count once.
double MemoryOf(const test::Process& program)
{
    double kilobytes = 0;
    for (const FolderEntry& entry : ListFolder("/proc")) {
        const auto id = ParseInteger(entry.Name);
        if (!id || getpgid(*id) != program.Id())
            continue;
        const std::string usage = test::ReadText("/proc/" + entry.Name + "/smaps_rollup");
        std::string_view rest = usage;
        TakeUntil(rest, "\nPss:");
        kilobytes += ParseInteger(TakeUntil(rest, "kB")).value_or(0);
    }
    return kilobytes;
}

struct Start {
    double Seconds = 0;
    double Memory = 0;
};

Start Measure(const test::Command& command, const std::string& caption)
{
    std::optional<test::Process> program;
    const double seconds = SecondsOf([&] {
        program.emplace(command);
        if (!test::WaitForWindow(caption))
            throw std::runtime_error("No window \"" + caption + '"');
    });
    // The title comes before the rest of the page, which belongs to the memory.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const Start start{seconds, MemoryOf(*program)};
    program.reset();
    test::WaitUntilGone(caption);
    return start;
}

struct Ratios {
    double Time = 0;
    double Memory = 0;
};

/// Medians over rounds in which the two programs take turns.
Ratios CompareStarts(const std::string& homePage, const std::string& book, int rounds)
{
    std::vector<double> times;
    std::vector<double> memories;
    for (int round = 0; round < rounds; ++round) {
        const Start bare = Measure({QB_BARE_BROWSER, homePage}, "Home");
        const Start viewer = Measure({book}, CaptionForPage(ViewerTitle, "Home"));
        times.push_back(viewer.Seconds / bare.Seconds);
        memories.push_back(viewer.Memory / bare.Memory);
    }
    return {Median(times), Median(memories)};
}

const Benchmark Starting("viewer", [](const std::string& site) {
    const test::Desktop desktop;
    const test::TempFolder folder;

    // Both programs get the same copy of the site, in which the home page has a title to wait for.
    const std::string copy = folder / "site/";
    test::Run({"cp", "--recursive", "--dereference", site, copy});
    const std::string home = test::ReadText(copy + "index.html");
    test::WriteText(copy + "index.html", ReplaceAll(home, "<title>", "<title>Home</title><title>"));
    const std::string book =
        test::WriteExecutable(folder / "site.exe", ReadFile(WriteSitePackage(copy, folder / "site.qbk")));

    const Ratios ratios = CompareStarts(copy + "index.html", book, 9);
    ReportRatio("executable book, start to the home page's title / a bare web view", ratios.Time, 1.15);
    ReportRatio("executable book, memory / a bare web view", ratios.Memory, 1.10);
    ReportRatio("size of the viewer / 1 MiB",
                static_cast<double>(FileSizeOf(test::ViewerProgram)) / (1 << 20), 1);
});

constexpr int LargeBookPages = 100'000;

/// Its content tree lists every page, and is shown.
const Benchmark StartingLarge("viewer-large", [](const std::string& /*site*/) {
    const test::Desktop desktop;
    const test::TempFolder folder;

    const std::string homePage = test::Html("Home", "<h1>A long book</h1><p>Its pages follow.</p>");
    std::vector<test::Page> pages{{.Name = "index.html", .Content = homePage, .Title = "Home"}};
    pages.reserve(LargeBookPages);
    for (int page = 1; page < LargeBookPages; ++page) {
        const std::string title = "Chapter " + std::to_string(page) + " of a long book";
        pages.push_back(
            {.Name = "part" + std::to_string(page / 1000) + "/chapter" + std::to_string(page) + ".html",
             .Content = test::Html(title, "<p>Some text.</p>"),
             .Title = title});
    }
    test::FixedOptions options;
    options.Set(BookFlag::ShowContent).Set(BookFlag::ShowToolBar);
    const std::string book = test::WriteExecutable(
        folder / "large.exe", ReadFile(test::WritePackage(folder / "large.qbk", pages, options)));
    test::WriteText(folder / "site/index.html", homePage);

    const Ratios ratios = CompareStarts(folder / "site/index.html", book, 7);
    ReportRatio("executable book of 100,000 pages, start to the home page's title / a bare web view",
                ratios.Time, 1.3);
    ReportRatio("executable book of 100,000 pages, memory / a bare web view", ratios.Memory, 1.3);
});

} // namespace
} // namespace qb::bench
