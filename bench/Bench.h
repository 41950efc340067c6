// The frame of the benchmark. Every figure is a ratio between two things measured in the same run, so that it
// says something about the code and little about the machine.
#pragma once

#include "common/package/Filedata.h"

#include <functional>
#include <vector>

namespace qb::bench {

/// Define one at namespace scope. It runs in a process of its own with a temporary home, and is given the
/// site's folder, ending in "/". One that needs windows starts a test::Desktop.
struct Benchmark {
    Benchmark(std::string name, std::function<void(const std::string& site)> run);
};

double SecondsOf(const std::function<void()>& work);
double Median(std::vector<double> values);
/// The median of `subject`'s time over `baseline`'s, the two taking turns.
double TimeRatio(const std::function<void()>& subject, const std::function<void()>& baseline, int rounds);

void ReportRatio(std::string_view what, double ratio, double limit);

/// The most memory that `work` adds to the process at any moment. The libraries the benchmark loads do not
/// count, so the figure is the same whatever else is linked into it.
double PeakMemoryAddedBy(const std::function<void()>& work);
/// What the process has allocated and not yet freed, in bytes. Unlike what it holds, this leaves out what the
/// allocator keeps for later, which depends on all that ran before.
double MemoryAllocated();

/// Every file of the site as a project entry; the top folder's index.html is the home page.
std::vector<TLZFiledata> SiteFiles(const std::string& site);
/// Compiles the site with the default options; returns `path`.
std::string WriteSitePackage(const std::string& site, const std::string& path);

} // namespace qb::bench
