// The message record, the framework's small shared types, and the forms of its events.
#pragma once

#include "platform/windows/Messages.h"

#include <functional>
#include <stdexcept>

namespace qb::viewer {

class TWinControl;

struct TMessage {
    MessageId Msg{};
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

enum class TShift { Shift, Alt, Ctrl, Left, Right, Middle, Double };
using TShiftState = Flags<TShift>;

/// From a mouse message's WParam.
TShiftState ShiftStateFromKeys(std::uint16_t keys);
/// From a key message's LParam.
TShiftState ShiftStateFromKeyData(std::intptr_t keyData);

enum class TMouseButton { Left, Right };

enum class TAlign : std::uint8_t { None, Left, Top, Right, Bottom, Client };

enum class TCursor : std::uint8_t {
    Default, // left to the system
    Arrow,
    Cross,
    IBeam,
    Size,
    SizeNESW,
    SizeNS,
    SizeNWSE,
    SizeWE,
    UpArrow,
    Wait,
    No,
    AppStarting,
    Help,
    SizeAll,
    Hand,
};

// Modal results. Any other value is the program's own.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

using TNotifyEvent = std::function<void(TWinControl& sender)>;
using TCommandEvent = std::function<void(TWinControl& sender, int id)>;
using TContextMenuEvent = std::function<void(TWinControl& sender, int x, int y)>;
using THitTestEvent = std::function<void(TWinControl& sender, int x, int y, HitTest& hitTest)>;
/// Setting `key` to 0 swallows it.
using TKeyEvent = std::function<void(TWinControl& sender, std::uint16_t& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TWinControl& sender, char& key)>;
using TMouseEvent =
    std::function<void(TWinControl& sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TWinControl& sender, TShiftState shift, int x, int y)>;

/// Calls an event's handler if it has one. It calls a copy, so that a handler may replace itself.
template <typename Signature, typename... Args>
void Fire(const std::function<Signature>& event, Args&&... args)
{
    if (const auto handler = event)
        handler(std::forward<Args>(args)...);
}

/// The framework's general error.
class EGeneralError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace qb::viewer
