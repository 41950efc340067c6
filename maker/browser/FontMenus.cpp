#include "maker/browser/FontMenus.h"

#include "common/app/Components.h"
#include "maker/browser/Hourglass.h"
#include "maker/browser/RadioItems.h"

#include <algorithm>

namespace qb::maker {
namespace {

constexpr struct {
    const char* Name;
    const char* Caption;
} Levels[] = {
    {"Smallest", "Smalles&t"}, {"Small", "&Small"},     {"Middle", "&Middle"},
    {"Larger", "&Larger"},     {"Largest", "Lar&gest"},
};

} // namespace

FontMenus::FontMenus(QMenu& mmFont, QMenu& pmFont, TMyWebBrowser& web)
    : submenu_(mmFont), popup_(pmFont), web_(web)
{
    Fill(submenu_, "mm");
    Fill(popup_, "pm");
}

void FontMenus::Fill(QMenu& menu, const char* prefix)
{
    for (int level = 0; level < std::ssize(Levels); ++level) {
        const std::string name = std::string(prefix) + Levels[level].Name;
        AddMenuItem(&menu, name.c_str(), Levels[level].Caption, [this, level] { Zoom(level); });
    }
    MakeRadioItems(menu, web_.TextSize());
}

void FontMenus::Choose(int level)
{
    submenu_.actions().at(std::clamp<int>(level, 0, std::ssize(Levels) - 1))->trigger();
}

void FontMenus::Zoom(int level)
{
    if (!web_.Busy()) {
        WithHourglass([level](TMyWebBrowser& web) { web.ExecWB(OleCommand::Zoom, level); }, web_);
        submenu_.actions().at(level)->setChecked(true);
    }
    // The popup's mark follows the size, and not a choice that came to nothing.
    popup_.actions().at(web_.TextSize())->setChecked(true);
}

} // namespace qb::maker
