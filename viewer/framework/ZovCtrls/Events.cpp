#include "viewer/framework/ZovCtrls/Events.h"

#include "platform/windows/Screen.h"

namespace qb::viewer {

TShiftState ShiftStateFromKeys(std::uint16_t keys)
{
    constexpr std::pair<MouseKey, TShift> Meanings[] = {
        {MouseKey::Shift, TShift::Shift}, {MouseKey::Control, TShift::Ctrl},  {MouseKey::Left, TShift::Left},
        {MouseKey::Right, TShift::Right}, {MouseKey::Middle, TShift::Middle},
    };
    TShiftState state;
    for (const auto& [key, shift] : Meanings)
        state.Set(shift, MouseKeys::FromBits(keys).Has(key));
    state.Set(TShift::Alt, HeldModifierKeys().Alt);
    return state;
}

TShiftState ShiftStateFromKeyData(std::intptr_t keyData)
{
    const ModifierKeys held = HeldModifierKeys();
    TShiftState state;
    state.Set(TShift::Shift, held.Shift);
    state.Set(TShift::Ctrl, held.Control);
    state.Set(TShift::Alt, (keyData & KeyDataAlt) != 0);
    return state;
}

} // namespace qb::viewer
