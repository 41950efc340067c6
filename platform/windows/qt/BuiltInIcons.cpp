#include "platform/windows/qt/BuiltInIcons.h"

#include <QPainter>

namespace qb {
namespace {

constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Slate = 0x7C8794;
constexpr QRgb Mist = 0xDDE3EA;
constexpr QRgb Blue = 0x2A74C9;
constexpr QRgb Sky = 0xBFE1FA;
constexpr QRgb Green = 0x3C9A56;
constexpr QRgb Red = 0xD1453B;
constexpr QRgb Violet = 0x8455C4;
constexpr QRgb Amber = 0xC98A1B;
constexpr QRgb Sand = 0xFBD97E;

/// Draws on a grid of 16 by 16, where a line is sharp in the middle of a cell.
class Sketch {
public:
    explicit Sketch(QPixmap& pixmap) : painter_(&pixmap)
    {
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.scale(pixmap.width() / 16.0, pixmap.height() / 16.0);
    }

    void Bar(QRgb color, const QRectF& rect) { painter_.fillRect(rect, QColor(color)); }
    void Box(QRgb edge, QRgb fill, const QRectF& rect) { With(edge, fill).drawRoundedRect(rect, 1, 1); }
    void Oval(QRgb edge, QRgb fill, const QRectF& rect) { With(edge, fill).drawEllipse(rect); }
    void Shape(QRgb edge, QRgb fill, const QList<QPointF>& points) { With(edge, fill).drawPolygon(points); }
    void Line(QRgb color, const QList<QPointF>& points) { With(color, color).drawPolyline(points); }

    /// A sheet of paper with a folded corner.
    void Sheet()
    {
        Shape(Slate, White, {{2.5, 0.5}, {10.5, 0.5}, {13.5, 3.5}, {13.5, 15.5}, {2.5, 15.5}});
        Shape(Slate, Mist, {{10.5, 0.5}, {13.5, 3.5}, {10.5, 3.5}});
    }

private:
    QPainter& With(QRgb edge, QRgb fill)
    {
        painter_.setPen(QPen(QColor(edge), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_.setBrush(QColor(fill));
        return painter_;
    }

    QPainter painter_;
};

void Draw(Sketch& s, IconMotif motif)
{
    switch (motif) {
    case IconMotif::Blank:
        s.Sheet();
        break;
    case IconMotif::Text:
        s.Sheet();
        for (const int y : {6, 8, 10, 12})
            s.Bar(Slate, QRect(5, y, y == 12 ? 4 : 6, 1));
        break;
    case IconMotif::Program:
        s.Box(Slate, White, {0.5, 2.5, 15, 11});
        s.Box(Blue, Blue, {0.5, 2.5, 15, 2});
        s.Line(Slate, {{3.5, 7}, {5.5, 9}, {3.5, 11}});
        s.Bar(Slate, {7, 10, 4, 1});
        break;
    case IconMotif::Archive:
        s.Box(Amber, Sand, {2.5, 5.5, 11, 9});
        s.Box(Amber, Sand, {1.5, 2.5, 13, 3});
        s.Bar(Amber, {6, 8, 4, 2});
        break;
    case IconMotif::OpenFolder:
        s.Shape(Amber, 0xEDB646, {{0.5, 2.5}, {5.5, 2.5}, {7, 4.5}, {13.5, 4.5}, {13.5, 13.5}, {0.5, 13.5}});
        s.Shape(Amber, Sand, {{3, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {0.5, 13.5}});
        break;
    case IconMotif::Typeface:
        s.Sheet();
        s.Line(Red, {{5, 12.5}, {8, 5.5}, {11, 12.5}});
        s.Bar(Red, {6, 10, 4, 1});
        break;
    case IconMotif::Sound:
        s.Sheet();
        s.Line(Violet, {{8.5, 11.5}, {8.5, 5.5}, {11, 7.5}});
        s.Oval(Violet, Violet, {5.5, 10.5, 3, 2.5});
        break;
    case IconMotif::Movie:
        s.Box(0x39424E, 0x4E5A69, {0.5, 2.5, 15, 11});
        s.Shape(White, White, {{6.5, 5.5}, {10.5, 8}, {6.5, 10.5}});
        break;
    case IconMotif::Print:
        s.Sheet();
        s.Box(Red, Red, {0.5, 7.5, 10, 4});
        s.Bar(White, {2, 9, 7, 1});
        break;
    case IconMotif::Book:
        s.Box(0x1D528F, Blue, {2.5, 0.5, 11, 14});
        s.Box(0x1D528F, White, {2.5, 12.5, 11, 3});
        s.Bar(White, {5, 4, 6, 2});
        break;
    case IconMotif::Picture:
        s.Box(Slate, Sky, {0.5, 2.5, 15, 11});
        s.Oval(0xF2B01E, 0xF2B01E, {10.5, 4.5, 2, 2});
        s.Shape(Green, Green, {{1.5, 12.5}, {5.5, 7}, {8.5, 11}, {10.5, 9.5}, {14.5, 12.5}});
        break;
    case IconMotif::Script:
        s.Sheet();
        s.Line(Amber, {{6.5, 7}, {4.5, 9.5}, {6.5, 12}});
        s.Line(Amber, {{9.5, 7}, {11.5, 9.5}, {9.5, 12}});
        break;
    case IconMotif::StyleSheet:
        s.Sheet();
        s.Bar(Blue, {5, 5, 6, 2});
        s.Bar(Violet, {5, 8, 4, 2});
        s.Bar(Green, {5, 11, 5, 2});
        break;
    case IconMotif::WebPage:
        s.Sheet();
        s.Oval(Blue, Sky, {4, 5.5, 8, 8});
        s.Oval(Blue, Sky, {6.5, 5.5, 3, 8});
        s.Line(Blue, {{4, 9.5}, {12, 9.5}});
        break;
    }
}

} // namespace

QIcon BuiltInIcon(IconMotif motif)
{
    QIcon icon;
    for (const int side : {16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        {
            Sketch sketch(pixmap);
            Draw(sketch, motif);
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace qb
