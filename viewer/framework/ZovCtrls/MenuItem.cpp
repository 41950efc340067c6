#include "viewer/framework/ZovCtrls/MenuItem.h"

#include "viewer/framework/ZovCtrls/CommandIds.h"

#include <algorithm>
#include <map>
#include <utility>

namespace qb::viewer {
namespace {

constexpr std::string_view SeparatorCaption = "-";

std::map<int, TMenuItem*> MenuItemRegistry;

} // namespace

TMenuItem::TMenuItem(TMenu* menu) : Command(AllocCommandId()), Menu(menu)
{
    MenuItemRegistry[Command] = this;
}

TMenuItem::~TMenuItem()
{
    Clear();
    if (Command != 0)
        FreeCommandId(Command);
    MenuItemRegistry.erase(Command);
}

NativeMenu& TMenuItem::GetHandle()
{
    if (!handle_) {
        handle_ = std::make_unique<NativeMenu>();
        InsertChildren();
    }
    return *handle_;
}

MenuEntry TMenuItem::Entry() const
{
    return {.Id = Command,
            .Caption = Caption,
            .Separator = Caption == SeparatorCaption,
            .Enabled = enabled_,
            .Checked = checked_,
            .Radio = RadioItem,
            .Break = Break != TMenuBreak::None,
            .RightJustify = RightJustify};
}

void TMenuItem::InsertInto(NativeMenu& menu)
{
    MenuEntry entry = Entry();
    if (Count() > 0)
        entry.Submenu = &GetHandle();
    menu.Append(entry);
}

void TMenuItem::InsertChildren()
{
    for (const auto& child : items_)
        child->InsertInto(*handle_);
}

void TMenuItem::SetChecked(bool value)
{
    if (std::exchange(checked_, value) == value || !parent_)
        return;
    parent_->GetHandle().SetChecked(Command, value);
    if (value && RadioItem)
        UncheckSiblings();
}

void TMenuItem::UncheckSiblings()
{
    for (const auto& sibling : parent_->items_) {
        if (sibling.get() != this && sibling->RadioItem && sibling->GroupIndex == GroupIndex)
            sibling->SetChecked(false);
    }
}

void TMenuItem::SetEnabled(bool value)
{
    if (std::exchange(enabled_, value) != value && parent_)
        parent_->GetHandle().SetEnabled(Command, value);
}

TMenuItem& TMenuItem::GetItem(int index) const
{
    if (index < 0 || index >= Count())
        throw EGeneralError("Menu index out of range");
    return *items_[index];
}

TMenuItem& TMenuItem::Add(std::unique_ptr<TMenuItem>&& child)
{
    if (child->parent_)
        throw EGeneralError("Menu inserted twice");
    if (!items_.empty())
        child->GroupIndex = std::max(child->GroupIndex, items_.back()->GroupIndex);
    child->parent_ = this;
    return *items_.emplace_back(std::move(child));
}

void TMenuItem::Clear()
{
    for (; !items_.empty(); items_.pop_back()) {
        // Its id will be handed out again, so no entry may go on reporting it.
        if (handle_)
            handle_->Remove(items_.back()->Command);
    }
}

std::unique_ptr<TMenuItem> NewMenuItem(std::string caption, TMenuFlags flags)
{
    auto item = std::make_unique<TMenuItem>();
    item->Caption = std::move(caption);
    item->SetEnabled(flags.Has(TMenuFlag::Enabled));
    item->SetChecked(flags.Has(TMenuFlag::Checked));
    return item;
}

std::unique_ptr<TMenuItem> NewSeparatorItem()
{
    return NewMenuItem(std::string(SeparatorCaption));
}

TMenuItem* FindMenuItemById(int id)
{
    const auto found = MenuItemRegistry.find(id);
    return found == MenuItemRegistry.end() ? nullptr : found->second;
}

bool ForEachMenuItem(const std::function<bool(TMenuItem&)>& callback, const TMenuItem& item)
{
    for (int i = 0; i < item.Count(); ++i) {
        if (callback(item.GetItem(i)))
            return true;
    }
    return false;
}

} // namespace qb::viewer
