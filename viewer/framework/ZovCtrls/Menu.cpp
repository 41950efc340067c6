#include "viewer/framework/ZovCtrls/Menu.h"

#include "viewer/framework/ZovCtrls/Form.h"

namespace qb::viewer {
namespace {

TMenuItem* FindBelow(const TMenuItem& item, int id)
{
    TMenuItem* found = nullptr;
    const auto search = [&](TMenuItem& child) {
        found = child.Command == id ? &child : FindBelow(child, id);
        return found != nullptr;
    };
    ForEachMenuItem(search, item);
    return found;
}

TForm& CheckedForm(TWinControl& owner)
{
    auto* form = dynamic_cast<TForm*>(&owner);
    if (!form)
        throw EGeneralError("Menu Parent Error");
    return *form;
}

} // namespace

TMenuItem* TMenu::FindItemByCommand(int id) const
{
    return FindBelow(Items, id);
}

TMainMenu::TMainMenu(TWinControl& owner) : TMenu(CheckedForm(owner)) {}

void TMainMenu::AttachToForm()
{
    CheckedForm(Owner).SetMenuHandle(&GetHandle());
}

bool TPopupMenu::Popup(int x, int y)
{
    DoPopup();
    Owner.HandleNeeded();
    return GetHandle().Track(*Owner.Handle(), {x, y});
}

} // namespace qb::viewer
