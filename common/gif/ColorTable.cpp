#include "common/gif/ColorTable.h"

#include "common/gif/Error.h"

#include <string>

namespace qb::gif {

std::optional<TColorTable> TColorTable::Read(ByteReader& in, std::uint8_t packed)
{
    constexpr std::uint8_t TableFollows = 0x80;
    constexpr std::uint8_t SizeBits = 0x07;
    if (!(packed & TableFollows))
        return std::nullopt;
    return TColorTable(in.Take(3 * (2U << (packed & SizeBits))));
}

Pixel TColorTable::GetColor(int index) const
{
    if (index < 0 || index >= Count())
        throw Error("List index out of bounds (" + std::to_string(index) + ")");
    const ByteSpan triple = triples_.subspan(3 * index, 3);
    return MakePixel(triple[0], triple[1], triple[2]);
}

std::vector<Pixel> TColorTable::CreatePalette() const
{
    std::vector<Pixel> palette(Count());
    for (int index = 0; index < Count(); ++index)
        palette[index] = GetColor(index);
    return palette;
}

} // namespace qb::gif
