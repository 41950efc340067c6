#include "bench/Bench.h"

#include "common/package/Encoder.h"
#include "common/text/HtmlPage.h"
#include "platform/system/Folder.h"
#include "platform/system/Path.h"
#include "platform/system/Text.h"
#include "tests/support/Books.h"
#include "tests/support/Files.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <iostream>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qb::bench {
namespace {

using Run = std::function<void(const std::string&)>;

std::map<std::string, Run>& Benchmarks()
{
    static std::map<std::string, Run> all;
    return all;
}

/// In a child, so that no benchmark inherits another's memory or windows.
bool RunApart(const Run& run, const std::string& site)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            const test::TempHome home;
            run(site);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            _exit(1);
        }
        _exit(0);
    }
    int status = 1;
    waitpid(child, &status, 0);
    return status == 0;
}

/// A line of /proc/self/status, in bytes.
double StatusBytes(std::string_view key)
{
    const std::string status = test::ReadText("/proc/self/status");
    std::string_view rest = status;
    TakeUntil(rest, "\n" + std::string(key) + ":");
    return static_cast<double>(ParseInteger(Trim(TakeUntil(rest, "kB"))).value_or(0)) * 1024;
}

} // namespace

Benchmark::Benchmark(std::string name, Run run)
{
    Benchmarks().emplace(std::move(name), std::move(run));
}

double SecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double TimeRatio(const std::function<void()>& subject, const std::function<void()>& baseline, int rounds)
{
    std::vector<double> ratios;
    for (; rounds > 0; --rounds) {
        const double base = SecondsOf(baseline);
        ratios.push_back(SecondsOf(subject) / base);
    }
    return Median(ratios);
}

void ReportRatio(std::string_view what, double ratio, double limit)
{
    std::cout << std::fixed << std::setprecision(2) << std::left << std::setw(76) << what << std::right
              << std::setw(6) << ratio << "  (at most " << limit << (ratio <= limit ? ")" : ": MISSED)")
              << std::endl;
}

double PeakMemoryAddedBy(const std::function<void()>& work)
{
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak is now what the process holds
    const double before = StatusBytes("VmRSS");
    work();
    return StatusBytes("VmHWM") - before;
}

double MemoryAllocated()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

std::vector<TLZFiledata> SiteFiles(const std::string& site)
{
    std::vector<TLZFiledata> files;
    WalkFolder(site, true, [&](const std::string& name, const FolderEntry& entry) {
        if (!entry.IsFolder) {
            const auto [isHtml, title] = GetHtmlTitle(site + name);
            files.push_back({.Name = name,
                             .Title = title,
                             .FileName = site + name,
                             .IsHome = name == "index.html",
                             .IsHtml = isHtml});
        }
        return true;
    });
    return files;
}

std::string WriteSitePackage(const std::string& site, const std::string& path)
{
    test::FixedOptions options;
    maker::TEncoder encoder(options, FolderOf(path));
    encoder.SetFiles(SiteFiles(site));
    encoder.Execute();
    FileWriter(path).Write(FileReader(encoder.OutFile()));
    return path;
}

} // namespace qb::bench

int main(int argc, char** argv)
{
    using namespace qb;

    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments.size() > 2 || !FolderExists(arguments[0])) {
        std::cerr << "usage: quillbinder-bench FOLDER [BENCHMARK]\n";
        return 2;
    }

    bool completed = true;
    for (const auto& [name, run] : bench::Benchmarks())
        if (arguments.size() == 1 || arguments[1] == name)
            completed &= bench::RunApart(run, WithTrailingSlash(AbsolutePath(arguments[0])));
    return completed ? 0 : 1;
}
