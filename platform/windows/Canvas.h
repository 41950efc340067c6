// Painting on a window's client area, while it handles a paint message.
#pragma once

#include "platform/windows/Image.h"
#include "platform/windows/Window.h"

class QPainter;

namespace qb {

enum class TextAlignment { Left, Right, Center };

class Canvas {
public:
    explicit Canvas(const Window& window);
    ~Canvas();

    void FillRect(const Rect& rect, TColor color);
    /// Plain text from the top of `rect`, broken between words, with no background of its own.
    void DrawText(const Font& font, std::string_view text, const Rect& rect, TextAlignment alignment);
    void DrawImage(const Image& image, Point corner);

private:
    std::unique_ptr<QPainter> painter_;
};

} // namespace qb
