#include "common/protocol/BookUIHandler.h"

namespace qb {
namespace {

using enum OwnCommand;

constexpr struct {
    BookFlag Ban;
    OwnCommand Command;
} Bans[] = {
    // The source can be copied from its window.
    {BookFlag::DisableCopy, Copy},           {BookFlag::DisableCopy, Cut},
    {BookFlag::DisableCopy, ViewSource},     {BookFlag::DisableSelect, SelectAll},
    {BookFlag::DisableSearch, Find},         {BookFlag::DisablePrint, Print},
    {BookFlag::DisableFont, ZoomIn},         {BookFlag::DisableFont, ZoomOut},
    {BookFlag::DisableFont, ZoomReset},      {BookFlag::DisableSave, Save},
    {BookFlag::DisablePopWnd, OpenWindow},   {BookFlag::DisablePopWnd, ViewSource},
    {BookFlag::DisablePopMenu, ContextMenu}, {BookFlag::DisablePageSetup, PageSetup},
};

} // namespace

HResult BookUIHandler::TranslateAccelerator(OwnCommand command, int textSize)
{
    bool handled = false;
    if (OnAccelerator)
        OnAccelerator(command, textSize, handled);
    return handled ? HResult::Ok : HResult::False;
}

OwnCommands BookUIHandler::Bans()
{
    OwnCommands bans;
    for (const auto& [ban, command] : qb::Bans)
        if (Flags.Has(ban))
            bans.Add(command);
    return bans;
}

} // namespace qb
