// Points, sizes and rectangles in pixels.
#pragma once

namespace qb {

struct Point {
    int X = 0;
    int Y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int Width = 0;
    int Height = 0;

    bool operator==(const Size&) const = default;
};

/// The right and bottom edges lie just outside it.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static constexpr Rect At(Point corner, Size size)
    {
        return {corner.X, corner.Y, corner.X + size.Width, corner.Y + size.Height};
    }

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr Point Corner() const { return {Left, Top}; }
    constexpr Size Extent() const { return {Width(), Height()}; }
    constexpr bool Contains(Point p) const
    {
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }

    bool operator==(const Rect&) const = default;
};

} // namespace qb
