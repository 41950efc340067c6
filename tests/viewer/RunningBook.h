// An executable book as a process of its own, used with real keys and clicks.
#pragma once

#include "common/text/Consts.h"
#include "platform/system/Text.h"
#include "tests/support/Books.h"
#include "tests/support/Desktop.h"
#include "tests/support/Files.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qb::test {

/// The caption of the viewer while it shows a page of this title.
inline std::string CaptionFor(const std::string& title)
{
    return CaptionForPage(ViewerTitle, title);
}

/// A page that keeps its title at the value of a script's expression, so that a test outside can see it.
inline std::string ReportingPage(const std::string& expression, const std::string& body = {})
{
    return Html("", body + "<script>setInterval(() => document.title = " + expression + ", 20)</script>");
}

/// The middle of a toolbar button, counted from 0, in the book's window.
inline int ButtonX(int button)
{
    return 20 + 39 * button;
}
constexpr int ButtonY = 42;

/// Waits for a window, and gives it keys.
[[nodiscard]] inline testing::AssertionResult Press(const std::string& caption, const Command& keys)
{
    const WindowId window = WaitForWindow(caption);
    if (!window)
        return testing::AssertionFailure() << "no window \"" << caption << '"';
    Activate(window);
    PressKeys(keys);
    return testing::AssertionSuccess();
}

class RunningBook : public Process {
public:
    /// With an argument, when one is given.
    explicit RunningBook(const std::string& path, const std::string& argument = {})
        : Process(argument.empty() ? Command{path} : Command{path, argument}, "/")
    {}

    [[nodiscard]] bool Shows(const std::string& title)
    {
        Window = WaitForWindow(CaptionFor(title));
        return Window != 0;
    }

    void Keys(const Command& keys) const
    {
        Activate(Window);
        PressKeys(keys);
    }

    /// At a point of the window; a negative `x` counts from its right edge.
    void Click(int x, int y, int button = 1) const
    {
        Activate(Window);
        const ScreenArea area = AreaOf(Window);
        ClickAt(area.X + (x < 0 ? area.Width + x : x), area.Y + y, button);
    }

    /// Opens a menu by a click at a point of the window, the context menu by default, gives it keys that
    /// choose an item, and waits until the menu has gone, so that a click or key that follows does not meet
    /// the closing menu. The item may open a window.
    [[nodiscard]] bool Popup(int x, int y, const Command& keys, int button = 3) const
    {
        const std::vector<std::string> before = ShownWindows();
        Click(x, y, button);
        std::string menu;
        if (!WaitUntil([&] {
                for (const std::string& window : ShownWindows())
                    if (std::ranges::count(before, window) == 0)
                        menu = window;
                return !menu.empty();
            }))
            return false;
        PressKeys(keys);
        return WaitUntil([&] { return std::ranges::count(ShownWindows(), menu) == 0; });
    }

    /// The same for keys that open a menu of the menu bar and choose from it, an item that opens no window.
    [[nodiscard]] bool MenuKeys(const Command& keys) const
    {
        const std::size_t before = ShownWindows().size();
        Keys(keys);
        return WaitUntil([&] { return ShownWindows().size() <= before; });
    }

    /// By the File menu; returns the exit code.
    std::optional<int> Exit()
    {
        Keys({"alt+f", "x"});
        return Wait();
    }

    WindowId Window = 0;

private:
    [[nodiscard]] std::vector<std::string> ShownWindows() const
    {
        const std::string ids = Xdotool({"search", "--onlyvisible", "--pid", std::to_string(Id())});
        std::vector<std::string> windows;
        for (const std::string_view id : SplitLines(ids))
            windows.emplace_back(id);
        return windows;
    }
};

} // namespace qb::test
