// A private X display with a window manager, and real input to the windows on it.
#pragma once

#include "tests/support/Process.h"

namespace qb::test {

/// While it exists, it is the display of this process and its children. The screen is 1280 x 1024.
class Desktop {
public:
    Desktop();
    ~Desktop();

private:
    Process server_;
    std::optional<Process> windowManager_;
};

/// A top-level window of any process; 0 is none.
using WindowId = unsigned long;

struct ScreenArea {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

/// The visible windows whose whole caption is `caption`.
std::vector<WindowId> FindWindows(std::string_view caption);
/// The first of them, or 0.
WindowId FindWindow(std::string_view caption);
/// 0 when it does not appear.
WindowId WaitForWindow(std::string_view caption);
/// One of the normal kind, where a splash window or a dialog without a caption of its own shows the same one.
WindowId WaitForMainWindow(std::string_view caption);
bool WaitUntilGone(std::string_view caption);
/// Without the window manager's frame.
ScreenArea AreaOf(WindowId window);
/// Returns once the window has the keyboard.
void Activate(WindowId window);

/// xdotool with these arguments; returns its output. In-process windows go on working meanwhile.
std::string Xdotool(Command arguments);
/// Keys by their X names: {"alt+f", "x"}.
void PressKeys(const Command& keys);
void TypeText(const std::string& text);
/// At a point of the screen; 1 is the left button, 3 the right.
void ClickAt(int x, int y, int button = 1);
/// A drag with the left button, in steps that a program takes for a drag.
void DragAt(int fromX, int fromY, int toX, int toY);
std::string ClipboardText();
/// What a middle click would paste: the X selection, PRIMARY.
std::string SelectionText();

} // namespace qb::test
