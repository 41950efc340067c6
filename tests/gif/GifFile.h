// Spells out small GIF files, block by block and code by code.
#pragma once

#include "platform/system/Bytes.h"
#include "platform/system/Pixels.h"

#include <algorithm>
#include <string>

namespace qb::gif {

/// LZW codes for the minimum code size 2: 0 to 3 are colours.
using Codes = std::vector<int>;
constexpr int Clear = 4;
constexpr int End = 5;

/// Codes for pixels given as digits, without any compression.
inline Codes Spelled(std::string_view digits)
{
    Codes codes;
    for (const char digit : digits)
        codes.insert(codes.end(), {Clear, digit - '0'});
    codes.push_back(End);
    return codes;
}

/// The rows of a picture, a digit for each colour of GifFile's table, "." for white and "#" for black.
inline std::string Digits(const PixelBuffer& picture)
{
    std::string text;
    for (int y = 0; y < picture.Height; ++y) {
        text += y > 0 ? " " : "";
        for (const Pixel pixel : std::span(picture.Row(y), picture.Width))
            text += pixel == WhitePixel ? '.' : pixel == BlackPixel ? '#' : static_cast<char>(pixel);
    }
    return text;
}

class GifFile {
public:
    static constexpr int Interlaced = 0x40;

    struct Place {
        int Left, Top, Width, Height;
        int Flags = 0;
        std::string_view Colors; // a local table
        int CodeSize = 2;
    };

    /// A table is 2 or 4 characters, each the blue value of a colour.
    GifFile(int width, int height, std::string_view colors = "0123")
    {
        Raw("GIF89a").Words({width, height}).Byte(TableBits(colors)).Words({0}).Table(colors);
    }

    GifFile& Image(const Place& place, const Codes& codes)
    {
        Raw(",").Words({place.Left, place.Top, place.Width, place.Height});
        Byte(place.Flags | TableBits(place.Colors)).Table(place.Colors);
        return Byte(place.CodeSize).SubBlocks(Packed(codes));
    }

    GifFile& Delay(int time) { return Raw("!\xF9\x04\x01").Words({time, 0}); }

    /// On the grid (1, 2) of 3 x 4, with cells of 5 x 6.
    GifFile& Text(std::string_view text, int foreground, int background)
    {
        Raw("!\x01\x0C").Words({1, 2, 3, 4}).Byte(5).Byte(6).Byte(foreground).Byte(background);
        return SubBlocks(text);
    }

    GifFile& SubBlocks(std::string_view data)
    {
        for (; !data.empty(); data.remove_prefix(std::min<std::size_t>(data.size(), 255)))
            Byte(static_cast<int>(data.substr(0, 255).size())).Raw(data.substr(0, 255));
        return Byte(0);
    }

    GifFile& Raw(std::string_view bytes)
    {
        file_ += bytes;
        return *this;
    }

    Bytes Trailer() const { return ToBytes(file_ + ";"); }

private:
    static int TableBits(std::string_view colors)
    {
        return colors.empty() ? 0 : colors.size() == 2 ? 0x80 : 0x81;
    }

    static std::string Packed(const Codes& codes)
    {
        std::string bytes;
        int bitCount = 0;
        int size = 3;
        int next = End + 1;
        for (const int code : codes) {
            for (int bit = 0; bit < size; ++bit, ++bitCount) {
                bytes.resize(bitCount / 8 + 1);
                bytes.back() = static_cast<char>(bytes.back() | (code >> bit & 1) << bitCount % 8);
            }
            if (code == Clear) {
                size = 3;
                next = End; // the code that follows adds no entry
            } else if (++next == 1 << size && size < 12) {
                ++size;
            }
        }
        return bytes;
    }

    GifFile& Byte(int value) { return Raw(std::string(1, static_cast<char>(value))); }

    GifFile& Words(std::initializer_list<int> words)
    {
        for (const int word : words)
            Byte(word).Byte(word >> 8);
        return *this;
    }

    GifFile& Table(std::string_view colors)
    {
        for (const char blue : colors)
            Byte(1).Byte(2).Byte(blue);
        return *this;
    }

    std::string file_;
};

} // namespace qb::gif
