// Menus: a root item and the control that owns it and hears its commands. TWinControl::AddMenu makes one.
#pragma once

#include "viewer/framework/ZovCtrls/MenuItem.h"

namespace qb::viewer {

class TMenu : public TMenuObject {
public:
    explicit TMenu(TWinControl& owner) : Owner(owner) {}

    NativeMenu& GetHandle() override { return Items.GetHandle(); }
    /// Depth first, among the items below the root; null when there is none.
    TMenuItem* FindItemByCommand(int id) const;

    TWinControl& Owner;
    TMenuItem Items{this};
};

class TMainMenu : public TMenu {
public:
    /// The owner must be a form.
    explicit TMainMenu(TWinControl& owner);

    /// Builds the native menu and makes it the form's menu bar.
    void AttachToForm();
};

class TPopupMenu : public TMenu {
public:
    using TMenu::TMenu;

    /// Shows the menu at a screen point and returns, once it has closed, whether an item was chosen. The
    /// owner's OnMenuCommand hears of that item afterwards.
    virtual bool Popup(int x, int y);

    std::function<void(TPopupMenu& sender)> OnPopup;

protected:
    virtual void DoPopup() { Fire(OnPopup, *this); }
};

} // namespace qb::viewer
