#include "platform/windows/qt/QtKeys.h"

namespace qb {
namespace {

/// Keys that follow one another in both numberings.
struct KeyRun {
    int FirstKey;
    int FirstCode;
    int Count = 1;
};

constexpr KeyRun KeyRuns[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9}, {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16, 2},  {Qt::Key_Alt, 18},    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33, 2}, {Qt::Key_End, 35},    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37, 4},  {Qt::Key_Insert, 45, 2}, {Qt::Key_0, '0', 10}, {Qt::Key_A, 'A', 26},
    {Qt::Key_Menu, 93},     {Qt::Key_F1, 112, 24},
};

constexpr std::uint16_t OtherKey = 255;

} // namespace

std::uint16_t KeyCodeOf(const QKeyEvent& event)
{
    for (const KeyRun& run : KeyRuns) {
        if (const int step = event.key() - run.FirstKey; step >= 0 && step < run.Count)
            return run.FirstCode + step;
    }
    return OtherKey;
}

std::optional<std::uint8_t> CharacterOf(const QKeyEvent& event)
{
    // Qt gives these a text, though they move and delete rather than type.
    const int key = event.key();
    if (event.text().isEmpty() || key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete)
        return std::nullopt;
    return event.text().toUtf8().front();
}

QKeyEvent WithKeyCode(const QKeyEvent& event, std::uint16_t code)
{
    for (const KeyRun& run : KeyRuns) {
        if (const int step = code - run.FirstCode; step >= 0 && step < run.Count)
            return {event.type(), run.FirstKey + step, event.modifiers(), event.text()};
    }
    return {event.type(), Qt::Key_unknown, event.modifiers(), event.text()};
}

} // namespace qb
