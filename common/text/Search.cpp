#include "common/text/Search.h"

#include "platform/system/Text.h"

#include <algorithm>

namespace qb {
namespace {

constexpr std::size_t BlockSize = 64;

/// Whether the pattern may start at one of BlockSize places, judged by three of its bytes and without the bit
/// that tells capitals from small letters. With no branch in it, the loop becomes a few vector instructions.
bool MayStartIn(const char* block, std::string_view pattern)
{
    constexpr char CaseBit = 0x20;
    const std::size_t last = pattern.size() - 1;
    const std::size_t second = std::min<std::size_t>(1, last);

    std::uint8_t leastDifference = 0xFF;
    for (std::size_t i = 0; i < BlockSize; ++i) {
        const auto differs = [&](std::size_t at) { return block[i + at] ^ pattern[at]; };
        const auto difference =
            static_cast<std::uint8_t>((differs(0) | differs(second) | differs(last)) & ~CaseBit);
        leastDifference = std::min(leastDifference, difference);
    }
    return leastDifference == 0;
}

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
    const std::size_t places = buffer.size() - pattern.size() + 1;
    for (std::size_t block = 0; block < places; block += BlockSize) {
        const std::size_t end = std::min(block + BlockSize, places);
        if (end - block == BlockSize && !MayStartIn(&buffer[block], pattern))
            continue;
        for (std::size_t at = block; at < end; ++at)
            if (std::equal(pattern.begin(), pattern.end(), &buffer[at], same))
                return static_cast<std::ptrdiff_t>(at);
    }
    return -1;
}

} // namespace qb
