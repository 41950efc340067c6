// Pictures held as plain pixels, which code without a window can make and any window can show.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qb {

/// 0xFFRRGGBB: always opaque.
using Pixel = std::uint32_t;

constexpr Pixel MakePixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return 0xFF000000 | Pixel{red} << 16 | Pixel{green} << 8 | blue;
}

constexpr Pixel BlackPixel = MakePixel(0, 0, 0);
constexpr Pixel WhitePixel = MakePixel(255, 255, 255);

struct PixelBuffer {
    PixelBuffer() = default;
    /// A blank, white picture.
    PixelBuffer(int width, int height)
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, WhitePixel)
    {}

    Pixel* Row(int y) { return Pixels.data() + static_cast<std::size_t>(y) * Width; }
    const Pixel* Row(int y) const { return Pixels.data() + static_cast<std::size_t>(y) * Width; }

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels; // top row first, without padding
};

/// One line of text, to be painted from the top left of a rectangle and clipped to it.
struct TextBox {
    std::string_view Text;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int LineHeight = 0; // in pixels; 0 for the system font's own
    Pixel Color = BlackPixel;
    std::optional<Pixel> Background; // behind the letters only, not the whole rectangle
};

} // namespace qb
