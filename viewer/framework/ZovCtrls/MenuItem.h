// The tree of menu items, from which the native menus are built on first need.
#pragma once

#include "platform/windows/NativeMenu.h"
#include "viewer/framework/ZovCtrls/Events.h"

#include <vector>

namespace qb::viewer {

class TMenu;

class TMenuObject {
public:
    TMenuObject() = default;
    TMenuObject(const TMenuObject&) = delete;
    TMenuObject& operator=(const TMenuObject&) = delete;
    virtual ~TMenuObject() = default;

    virtual NativeMenu& GetHandle() = 0;
};

enum class TMenuBreak : std::uint8_t { None, Column, BarColumn };

/// An item's native menu is built once, from the children and captions of that moment. SetChecked and
/// SetEnabled build the parent's, so give an item its first state before it is added.
class TMenuItem : public TMenuObject {
public:
    explicit TMenuItem(TMenu* menu = nullptr);
    ~TMenuItem() override;

    /// The native menu of this item's children.
    NativeMenu& GetHandle() override;
    /// The item as it is now, without its submenu.
    MenuEntry Entry() const;

    bool Checked() const { return checked_; }
    void SetChecked(bool value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);

    TMenuItem* Parent() const { return parent_; }
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem& GetItem(int index) const;
    /// Raises the child's group index to that of the child before it.
    TMenuItem& Add(std::unique_ptr<TMenuItem>&& child);
    void Clear();

    template <typename... Children>
    void AddItems(Children&&... children)
    {
        (Add(std::forward<Children>(children)), ...);
    }

    const int Command;
    /// Only a root item has one.
    TMenu* const Menu;
    /// "-" makes the item a separator.
    std::string Caption;
    /// Checking a radio item unchecks its siblings of the same group.
    bool RadioItem = false;
    std::uint8_t GroupIndex = 0;
    TMenuBreak Break = TMenuBreak::None;
    bool RightJustify = false;
    /// Only for the items of a form's SystemMenu; all others are reported by their window's OnMenuCommand.
    std::function<void(TMenuItem& sender)> OnClick;

private:
    void InsertInto(NativeMenu& menu);
    void InsertChildren();
    void UncheckSiblings();

    std::vector<std::unique_ptr<TMenuItem>> items_;
    std::unique_ptr<NativeMenu> handle_;
    TMenuItem* parent_ = nullptr;
    bool checked_ = false;
    bool enabled_ = true;
};

enum class TMenuFlag { Enabled, Checked };
using TMenuFlags = Flags<TMenuFlag>;

std::unique_ptr<TMenuItem> NewMenuItem(std::string caption, TMenuFlags flags = {TMenuFlag::Enabled});
std::unique_ptr<TMenuItem> NewSeparatorItem();

/// The live item with this id, in whatever menu; null when there is none.
TMenuItem* FindMenuItemById(int id);
/// Calls `callback` for the children of `item` until it returns true, and returns whether it did.
bool ForEachMenuItem(const std::function<bool(TMenuItem&)>& callback, const TMenuItem& item);

} // namespace qb::viewer
