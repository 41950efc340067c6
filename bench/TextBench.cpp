// HTML conversion is linear, for real pages and for markup that is made to be slow.
#include "bench/Bench.h"
#include "common/text/HtmlText.h"
#include "platform/system/File.h"

namespace qb::bench {
namespace {

std::string Repeated(std::string_view text, std::size_t size)
{
    std::string result;
    while (result.size() < size)
        result += text;
    return result;
}

/// 1 for a linear conversion, 16 for a quadratic one.
double CostPerByteGrowth(std::string_view sample)
{
    constexpr int Factor = 16;
    const std::string small = Repeated(sample, 256 << 10);
    const std::string large = Repeated(small, small.size() * Factor);
    const THtmlText converter;
    return TimeRatio([&] { converter.Convert(large); },
                     [&] {
                         for (int i = 0; i < Factor; ++i)
                             converter.Convert(small);
                     },
                     9);
}

const Benchmark Conversion("html", [](const std::string& site) {
    ReportRatio("HTML to text, time per byte: a page 16 times as large / the page",
                CostPerByteGrowth(AsText(ReadFile(site + "index.html"))), 2);
    ReportRatio("HTML to text, the same for tiny blocks, references and blank lines",
                CostPerByteGrowth("<script</script><!---->&&lt;&nbsp\n\n\r<scrip>"), 2);
});

} // namespace
} // namespace qb::bench
