// The messages in which a window hears of its events, and what their two parameters carry.
#pragma once

#include "platform/windows/Flags.h"
#include "platform/windows/Geometry.h"

#include <cstdint>

namespace qb {

class Window;

enum class MessageId : std::uint32_t {
    Destroy = 2,
    Size = 5,     // LParam: the client area's width and height
    Activate = 6, // WParam: 1 when the window became active
    Paint = 15,
    Close = 16,
    QueryEndSession = 17, // a result of 0 keeps the session
    Quit = 18,            // has no window
    EraseBackground = 20,
    SetCursor = 32,    // LParam: a HitTest
    Notify = 78,       // LParam: the address of a Notification
    ContextMenu = 123, // LParam: the screen point, or KeyboardPoint
    HitTest = 132,     // LParam: the screen point; the result is a HitTest
    KeyDown = 256,     // WParam: the key's code; LParam: the key data
    KeyUp = 257,
    Char = 258, // WParam: the character's first byte
    SysKeyDown = 260,
    SysKeyUp = 261,
    Command = 273,    // WParam: the id and a CommandCode; LParam: the sending Window, or 0 for a menu
    SysCommand = 274, // WParam: a SystemCommand, or the id of an item added to the system menu
    Timer = 275,      // WParam: the timer's id
    InitMenu = 278,
    MouseMove = 512, // WParam: the bits of MouseKeys; LParam: the client point
    LButtonDown = 513,
    LButtonUp = 514,
    LButtonDblClk = 515,
    RButtonDown = 516,
    RButtonUp = 517,
    RButtonDblClk = 518,
};

/// A message on its way to a window.
struct Message {
    Window* Target = nullptr;
    MessageId Msg{};
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
};

enum class HitTest { Transparent = -1, Client = 1 };

enum class MouseKey { Left, Right, Shift, Control, Middle };
using MouseKeys = Flags<MouseKey>;

/// Set in a key message's data while Alt is held.
constexpr std::intptr_t KeyDataAlt = 1 << 29;

/// What a control tells its parent in a command message.
enum class CommandCode : std::uint16_t {
    Chosen = 0,
    DoubleClicked = 1,
    GotFocus = 0x100,
    LostFocus = 0x200,
    TextChanged = 0x300,
};

enum class SystemCommand : std::uint16_t {
    Minimize = 0xF020,
    Maximize = 0xF030,
    Close = 0xF060,
    Restore = 0xF120,
};
/// The ids from here on are the system menu's own.
constexpr int FirstSystemCommand = 0xF000;

enum class NotifyCode { SelectionChanged = -402 };

/// The head of what a control tells its parent in a notify message.
struct Notification {
    Window* From;
    NotifyCode Code;
};

/// Stands for the point of a context menu that was asked for with the keyboard.
constexpr Point KeyboardPoint{-1, -1};

constexpr std::uint16_t LowWord(std::uintptr_t value)
{
    return static_cast<std::uint16_t>(value);
}

constexpr std::uint16_t HighWord(std::uintptr_t value)
{
    return LowWord(value >> 16);
}

constexpr std::uint32_t PackWords(int low, int high)
{
    return LowWord(low) | std::uint32_t{LowWord(high)} << 16;
}

constexpr Point UnpackPoint(std::intptr_t value)
{
    return {static_cast<std::int16_t>(LowWord(value)), static_cast<std::int16_t>(HighWord(value))};
}

} // namespace qb
