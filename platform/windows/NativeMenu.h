// A native menu: a popup, a submenu or the contents of a menu bar.
#pragma once

#include "platform/windows/Window.h"

class QMenu;

namespace qb {

class NativeMenu;

struct MenuEntry {
    int Id = 0;
    std::string Caption; // "&" marks the access key
    bool Separator = false;
    bool Enabled = true;
    bool Checked = false;
    bool Radio = false;
    bool Break = false;        // set apart from the entries before it
    bool RightJustify = false; // in a menu bar, it and those after it go to the right end
    NativeMenu* Submenu = nullptr;
};

/// Choosing an entry never changes its check mark.
class NativeMenu {
public:
    NativeMenu();
    ~NativeMenu();

    void Append(const MenuEntry& entry);
    // These do nothing for an id that the menu does not have.
    void Remove(int id);
    void SetChecked(int id, bool checked);
    void SetEnabled(int id, bool enabled);

    /// Shows the menu at a screen point, or at the focus for KeyboardPoint, until it is closed. The chosen
    /// entry's id is posted to `owner` as a `report` message. False when none was chosen.
    bool Track(Window& owner, Point point, MessageId report = MessageId::Command);

    /// For the layer's own code.
    QMenu& Native() const { return *menu_; }

private:
    std::unique_ptr<QMenu> menu_;
};

} // namespace qb
