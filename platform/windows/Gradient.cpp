#include "platform/windows/Gradient.h"

#include "platform/windows/qt/QtImages.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace qb {
namespace {

constexpr int ChannelShifts[] = {0, 8, 16};

int Channel(TColor color, int shift)
{
    return color >> shift & 0xFF;
}

QPalette::ColorRole RoleOf(int systemColor)
{
    switch (systemColor) {
    case 5:
        return QPalette::Base;
    case 8:
        return QPalette::Text;
    case 13:
        return QPalette::Highlight;
    case 14:
        return QPalette::HighlightedText;
    case 16:
        return QPalette::Dark;
    case 18:
        return QPalette::WindowText;
    default:
        return QPalette::Window;
    }
}

} // namespace

TColor ColorToRGB(TColor color)
{
    if (color >= 0)
        return color;
    const QColor resolved = QGuiApplication::palette().color(RoleOf(Channel(color, 0)));
    return resolved.red() | resolved.green() << 8 | resolved.blue() << 16;
}

QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return {Channel(rgb, 0), Channel(rgb, 8), Channel(rgb, 16)};
}

std::vector<TColor> GradientSteps(TColor from, TColor to, int count)
{
    from = ColorToRGB(from);
    to = ColorToRGB(to);

    std::vector<TColor> steps(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        for (const int shift : ChannelShifts) {
            const int start = Channel(from, shift);
            steps[i] |= (start + i * (Channel(to, shift) - start) / count) << shift;
        }
    }
    return steps;
}

} // namespace qb
