#include "common/text/Search.h"

#include "platform/system/Text.h"

#include <algorithm>
#include <cstdint>

namespace qb {
namespace {

constexpr std::size_t BlockSize = 64;

/// Three bytes of a pattern, by which most places where it does not start are told at once.
class PatternProbe {
public:
    explicit PatternProbe(std::string_view pattern)
        : pattern_(pattern), last_(pattern.size() - 1), second_(std::min<std::size_t>(1, last_))
    {}

    /// Zero where the pattern may start at `place`, judged without the bit that tells capitals from small
    /// letters.
    std::uint8_t Difference(const char* place) const
    {
        constexpr char CaseBit = 0x20;
        const auto differs = [&](std::size_t at) { return place[at] ^ pattern_[at]; };
        return static_cast<std::uint8_t>((differs(0) | differs(second_) | differs(last_)) & ~CaseBit);
    }

    /// Whether the pattern may start at one of BlockSize places. With no branch in it, the loop becomes a few
    /// vector instructions.
    bool MayStartIn(const char* block) const
    {
        std::uint8_t leastDifference = 0xFF;
        for (std::size_t i = 0; i < BlockSize; ++i)
            leastDifference = std::min(leastDifference, Difference(block + i));
        return leastDifference == 0;
    }

private:
    std::string_view pattern_;
    std::size_t last_, second_;
};

} // namespace

std::ptrdiff_t SearchBuffer(std::string_view buffer, std::string_view pattern, bool matchCase)
{
    if (pattern.empty())
        return 0;
    if (buffer.size() < pattern.size())
        return -1;

    const auto same = [matchCase](char a, char b) {
        return matchCase ? a == b : LowerAscii(a) == LowerAscii(b);
    };
    const PatternProbe probe(pattern);
    const std::size_t places = buffer.size() - pattern.size() + 1;
    for (std::size_t block = 0; block < places; block += BlockSize) {
        const std::size_t end = std::min(block + BlockSize, places);
        // The last block is judged as a whole too, overlapping the one before it.
        if (places >= BlockSize && !probe.MayStartIn(&buffer[std::min(block, places - BlockSize)]))
            continue;
        for (std::size_t at = block; at < end; ++at) {
            if (probe.Difference(&buffer[at]) == 0 &&
                std::equal(pattern.begin(), pattern.end(), &buffer[at], same))
                return static_cast<std::ptrdiff_t>(at);
        }
    }
    return -1;
}

} // namespace qb
