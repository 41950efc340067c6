#include "tests/support/Desktop.h"

#include "platform/system/Environment.h"
#include "platform/system/Text.h"
#include "tests/support/Wait.h"

#include <csignal>
#include <cstdlib>

namespace qb::test {
namespace {

std::string AsPattern(std::string_view literal)
{
    std::string pattern = "^";
    for (const char c : literal)
        pattern.append(std::string_view(R"(\^$.|?*+()[]{})").find(c) != std::string_view::npos ? "\\" : "") +=
            c;
    return pattern + '$';
}

int NumberAfter(std::string_view text, std::string_view label)
{
    TakeUntil(text, label);
    return ParseInteger(TakeUntil(text, "\n")).value_or(0);
}

} // namespace

// The server picks a free display and prints its number when it is ready.
Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-dpi", "96", "-noreset",
               "-nolisten", "tcp"})
{
    if (!WaitUntil([this] { return server_.Output().ends_with('\n'); }))
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (':' + Trim(server_.Output())).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");

    // The start-up command runs once the window manager is ready for windows.
    const std::string ready = SystemTemporaryFolder() + "desktop" + std::to_string(server_.Id());
    windowManager_.emplace(Command{
        "sh", "-c", R"(exec openbox --sm-disable --config-file "$1" --startup "touch '$0'" 2>/dev/null)",
        ready, std::string(QB_SOURCE_DIR) + "tests/support/openbox.xml"});
    if (!WaitUntil([&] { return DeleteFile(ready); }))
        throw std::runtime_error("The window manager did not start");
}

Desktop::~Desktop()
{
    windowManager_.reset();
    // Asked politely, the server removes its socket; one that does not end in time is killed on the way out.
    kill(-server_.Id(), SIGTERM);
    server_.Wait();
}

std::vector<WindowId> FindWindows(std::string_view caption)
{
    // The search breaks off when some window goes away under it, which says nothing about these.
    std::string found;
    do {
        found = Run({"sh", "-c", R"(xdotool search --onlyvisible --name "$0" 2>&1)", AsPattern(caption)});
    } while (found.find("X Error") != std::string::npos);
    std::vector<WindowId> windows;
    for (std::string_view rest = found; !rest.empty();)
        windows.push_back(std::strtoul(std::string(TakeUntil(rest, "\n")).c_str(), nullptr, 10));
    return windows;
}

WindowId FindWindow(std::string_view caption)
{
    const std::vector<WindowId> windows = FindWindows(caption);
    return windows.empty() ? 0 : windows.front();
}

WindowId WaitForMainWindow(std::string_view caption)
{
    WindowId window = 0;
    WaitUntil([&] {
        for (const WindowId candidate : FindWindows(caption))
            if (Run({"xprop", "-id", std::to_string(candidate), "_NET_WM_WINDOW_TYPE"})
                    .find("= _NET_WM_WINDOW_TYPE_NORMAL") != std::string::npos)
                return (window = candidate) != 0;
        return false;
    });
    return window;
}

WindowId WaitForWindow(std::string_view caption)
{
    WindowId window = 0;
    WaitUntil([&] { return (window = FindWindow(caption)) != 0; });
    return window;
}

bool WaitUntilGone(std::string_view caption)
{
    return WaitUntil([&] { return FindWindow(caption) == 0; });
}

ScreenArea AreaOf(WindowId window)
{
    const std::string info = Run({"xwininfo", "-id", std::to_string(window)});
    return {NumberAfter(info, "Absolute upper-left X:"), NumberAfter(info, "Absolute upper-left Y:"),
            NumberAfter(info, "Width:"), NumberAfter(info, "Height:")};
}

void Activate(WindowId window)
{
    const std::string id = std::to_string(window);
    WaitUntil([&] { return Trim(Xdotool({"windowactivate", id, "getwindowfocus", "-f"})) == id; });
}

std::string Xdotool(Command arguments)
{
    arguments.insert(arguments.begin(), "xdotool");
    return Run(arguments);
}

void PressKeys(const Command& keys)
{
    for (const std::string& key : keys)
        Xdotool({"key", key});
}

void TypeText(const std::string& text)
{
    Xdotool({"type", "--delay", "4", "--", text});
}

void ClickAt(int x, int y, int button)
{
    Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", std::to_string(button)});
}

void DragAt(int fromX, int fromY, int toX, int toY)
{
    // In one run, since a program of this process may be in the drag's own loop until the button is up.
    constexpr int Steps = 12;
    Command steps{"mousemove", std::to_string(fromX), std::to_string(fromY), "mousedown", "1"};
    for (int step = 1; step <= Steps; ++step)
        steps.insert(steps.end(),
                     {"sleep", "0.05", "mousemove", std::to_string(fromX + (toX - fromX) * step / Steps),
                      std::to_string(fromY + (toY - fromY) * step / Steps)});
    steps.insert(steps.end(), {"sleep", "0.2", "mouseup", "1"});
    Xdotool(steps);
}

std::string ClipboardText()
{
    return Run({"sh", "-c", "xclip -out -selection clipboard 2>/dev/null"});
}

std::string SelectionText()
{
    return Run({"sh", "-c", "xclip -out -selection primary 2>/dev/null"});
}

} // namespace qb::test
