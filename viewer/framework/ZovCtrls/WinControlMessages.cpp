// The shared window procedure, and the routing of messages to handlers and events.
#include "viewer/framework/ZovCtrls/Application.h"
#include "viewer/framework/ZovCtrls/WinControl.h"

#include <algorithm>

namespace qb::viewer {
namespace {

constexpr int HandCursorResource = 101;

/// In the order of TCursor.
constexpr qb::Cursor CursorTable[] = {
    {SystemCursor::Arrow},       {SystemCursor::Arrow},
    {SystemCursor::Cross},       {SystemCursor::IBeam},
    {SystemCursor::SizeAll},     {SystemCursor::SizeNESW},
    {SystemCursor::SizeNS},      {SystemCursor::SizeNWSE},
    {SystemCursor::SizeWE},      {SystemCursor::UpArrow},
    {SystemCursor::Wait},        {SystemCursor::No},
    {SystemCursor::AppStarting}, {SystemCursor::Help},
    {SystemCursor::SizeAll},     {SystemCursor::Arrow, HandCursorResource},
};
static_assert(std::size(CursorTable) == static_cast<int>(TCursor::Hand) + 1);

TShiftState ShiftOfMouse(const TMessage& msg)
{
    return ShiftStateFromKeys(LowWord(msg.WParam));
}

} // namespace

std::intptr_t TWinControl::StdWndProc(Window& window, MessageId msg, std::uintptr_t wParam,
                                      std::intptr_t lParam)
{
    TWinControl* control = LinkedControl(&window);
    if (!control)
        return DefaultWndProc(window, msg, wParam, lParam);
    TMessage message{msg, wParam, lParam};
    control->WndProc(message);
    return message.Result;
}

void TWinControl::WndProc(TMessage& msg)
{
    struct Route {
        MessageId Msg;
        void (TWinControl::*Handler)(TMessage&);
    };
    static constexpr Route Routes[] = {
        {MessageId::Size, &TWinControl::WMSize},
        {MessageId::Activate, &TWinControl::WMActivate},
        {MessageId::Paint, &TWinControl::WMPaint},
        {MessageId::EraseBackground, &TWinControl::WMEraseBkgnd},
        {MessageId::SetCursor, &TWinControl::WMSetCursor},
        {MessageId::Notify, &TWinControl::WMNotify},
        {MessageId::ContextMenu, &TWinControl::WMContextMenu},
        {MessageId::HitTest, &TWinControl::WMNCHitTest},
        {MessageId::KeyDown, &TWinControl::WMKeyDown},
        {MessageId::SysKeyDown, &TWinControl::WMKeyDown},
        {MessageId::KeyUp, &TWinControl::WMKeyUp},
        {MessageId::SysKeyUp, &TWinControl::WMKeyUp},
        {MessageId::Char, &TWinControl::WMChar},
        {MessageId::Command, &TWinControl::WMCommand},
        {MessageId::MouseMove, &TWinControl::WMMouseMove},
        {MessageId::LButtonDown, &TWinControl::WMLButtonDown},
        {MessageId::LButtonUp, &TWinControl::WMLButtonUp},
        {MessageId::LButtonDblClk, &TWinControl::WMLButtonDblClk},
        {MessageId::RButtonDown, &TWinControl::WMRButtonDown},
        {MessageId::RButtonUp, &TWinControl::WMRButtonUp},
        {MessageId::RButtonDblClk, &TWinControl::WMRButtonDblClk},
    };

    const auto* route = std::ranges::find(Routes, msg.Msg, &Route::Msg);
    if (route == std::end(Routes))
        Dispatch(msg);
    else
        (this->*route->Handler)(msg);
}

void TWinControl::Dispatch(TMessage& msg)
{
    if (!OldWndProc)
        DefaultHandler(msg);
    else if (msg.Result == 0)
        msg.Result = OldWndProc(*handle_, msg.Msg, msg.WParam, msg.LParam);
}

void TWinControl::DefaultHandler(TMessage& msg)
{
    if (msg.Result == 0 && handle_)
        msg.Result = DefaultWndProc(*handle_, msg.Msg, msg.WParam, msg.LParam);
}

void TWinControl::WMSize(TMessage& msg)
{
    if (!handleCreated_)
        return;
    Realign();
    Resize();
    Dispatch(msg);
}

// Keys.

bool TWinControl::FireKeyEvent(const TKeyEvent& event, TMessage& msg)
{
    std::uint16_t key = LowWord(msg.WParam);
    Fire(event, *this, key, ShiftStateFromKeyData(msg.LParam));
    msg.WParam = key;
    return key == 0;
}

bool TWinControl::DoKeyPress(TMessage& msg)
{
    // A handler can swallow the character, but not change it.
    auto key = static_cast<char>(msg.WParam);
    Fire(OnKeyPress, *this, key);
    return key == 0;
}

void TWinControl::WMKeyDown(TMessage& msg)
{
    if (!DoKeyDown(msg))
        Dispatch(msg);
}

void TWinControl::WMKeyUp(TMessage& msg)
{
    if (!DoKeyUp(msg))
        Dispatch(msg);
}

void TWinControl::WMChar(TMessage& msg)
{
    if (!DoKeyPress(msg))
        Dispatch(msg);
}

// The mouse.

void TWinControl::DoMouseDown(TMessage& msg, TMouseButton button, TShiftState extraShift)
{
    const auto [x, y] = UnpackPoint(msg.LParam);
    Dispatch(msg);
    Fire(OnMouseDown, *this, button, ShiftOfMouse(msg) | extraShift, x, y);
}

void TWinControl::DoMouseUp(TMessage& msg, TMouseButton button, TShiftState extraShift)
{
    const Point point = UnpackPoint(msg.LParam);
    if (GetClientRect().Contains(point))
        Click();
    Dispatch(msg);
    Fire(OnMouseUp, *this, button, ShiftOfMouse(msg) | extraShift, point.X, point.Y);
}

void TWinControl::WMMouseMove(TMessage& msg)
{
    const auto [x, y] = UnpackPoint(msg.LParam);
    Dispatch(msg);
    if (const std::string hint = GetHint(); !hint.empty())
        Application->ActivateHint(hint);
    Fire(OnMouseMove, *this, ShiftOfMouse(msg), x, y);
}

void TWinControl::WMContextMenu(TMessage& msg)
{
    const auto [x, y] = UnpackPoint(msg.LParam);
    if (OnContextMenu)
        Fire(OnContextMenu, *this, x, y);
    else
        DefaultHandler(msg);
}

void TWinControl::WMNCHitTest(TMessage& msg)
{
    const auto [x, y] = UnpackPoint(msg.LParam);
    Dispatch(msg);
    auto hitTest = static_cast<HitTest>(msg.Result);
    Fire(OnNCHitTest, *this, x, y, hitTest);
    msg.Result = static_cast<std::intptr_t>(hitTest);
}

void TWinControl::WMSetCursor(TMessage& msg)
{
    if (cursor_ != TCursor::Default && static_cast<HitTest>(LowWord(msg.LParam)) == HitTest::Client)
        handle_->SetCursor(CursorTable[static_cast<int>(cursor_)]);
    else
        DefaultHandler(msg);
}

// What a control tells its parent is reflected back to the control's object.

void TWinControl::WMCommand(TMessage& msg)
{
    TWinControl* sender = LinkedControl(reinterpret_cast<const Window*>(msg.LParam));
    if (!sender) {
        Fire(OnMenuCommand, *this, LowWord(msg.WParam));
    } else if (sender != this) {
        sender->WMCommand(msg);
    } else if (Enabled) {
        constexpr int Changes[] = {1, 0x300};
        constexpr int Entries[] = {3, 4, 6, 0x100};
        constexpr int Exits[] = {5, 7, 0x200};
        const int code = HighWord(msg.WParam);
        if (std::ranges::count(Changes, code) > 0)
            Change();
        else if (std::ranges::count(Entries, code) > 0)
            DoEnter();
        else if (std::ranges::count(Exits, code) > 0)
            DoExit();
    }
}

void TWinControl::WMNotify(TMessage& msg)
{
    TWinControl* sender = LinkedControl(reinterpret_cast<const Notification*>(msg.LParam)->From);
    if (sender && sender != this)
        sender->WMNotify(msg);
    else
        DefaultHandler(msg);
}

} // namespace qb::viewer
