#include "common/gif/Blocks.h"

#include <algorithm>

namespace qb::gif {

ByteSpan ReadSubBlock(ByteReader& in)
{
    if (in.AtEnd())
        return {};
    const std::size_t length = in.U8();
    return in.Take(std::min(length, in.Remaining()));
}

Bytes ReadSubBlocks(ByteReader& in)
{
    Bytes joined;
    for (ByteSpan block = ReadSubBlock(in); !block.empty(); block = ReadSubBlock(in))
        joined.insert(joined.end(), block.begin(), block.end());
    return joined;
}

void SkipSubBlocks(ByteReader& in)
{
    while (!ReadSubBlock(in).empty()) {
    }
}

Bytes ReadFixedBlock(ByteReader& in, std::size_t size)
{
    Bytes block = ToBytes(ReadSubBlock(in));
    block.resize(size);
    return block;
}

} // namespace qb::gif
