#include "platform/windows/Canvas.h"

#include "platform/windows/qt/QtDrawing.h"
#include "platform/windows/qt/QtImages.h"
#include "platform/windows/qt/QtWindow.h"

#include <QPainter>

namespace qb {

Canvas::Canvas(const Window& window) : painter_(std::make_unique<QPainter>(&ClientWidgetOf(window))) {}

Canvas::~Canvas() = default;

void Canvas::FillRect(const Rect& rect, TColor color)
{
    painter_->fillRect(ToQt(rect), ToQColor(color));
}

void Canvas::DrawText(const Font& font, std::string_view text, const Rect& rect, TextAlignment alignment)
{
    constexpr int Alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    painter_->setFont(ToQFont(font));
    painter_->setPen(ToQColor(font.Color));
    painter_->drawText(ToQt(rect), Alignments[static_cast<int>(alignment)] | Qt::TextWordWrap,
                       ToQLines(text));
}

void Canvas::DrawImage(const Image& image, Point corner)
{
    painter_->drawImage(ToQt(corner), image.Native());
}

} // namespace qb
