// Icon files made to order.
#pragma once

#include "maker/options/IconFile.h"
#include "platform/system/ByteWriter.h"

namespace qb::test {

struct IconImage {
    std::uint8_t Side;
    std::string Data;
};

/// An image of the kind that a book takes. `mark` tells it from others.
inline IconImage SuitableImage(char mark = 'a')
{
    std::string data(AsText(maker::LoadDefaultIcon()).substr(22));
    data[40] = mark; // in the palette
    return {32, data};
}

inline IconImage OtherImage(std::uint8_t side, std::size_t size)
{
    return {side, std::string(size, 'x')};
}

inline std::string IconFileOf(const std::vector<IconImage>& images, std::uint16_t type = 1)
{
    Bytes file;
    ByteWriter out(file);
    out.U16(0);
    out.U16(type);
    out.U16(images.size());
    std::size_t offset = 6 + 16 * images.size();
    for (const IconImage& image : images) {
        // Some icon editors fill the reserved byte.
        out.Append(Bytes{image.Side, image.Side, 0, 255, 1, 0, 8, 0});
        out.U32(image.Data.size());
        out.U32(offset);
        offset += image.Data.size();
    }
    for (const IconImage& image : images)
        out.Text(image.Data);
    return std::string(AsText(file));
}

} // namespace qb::test
