// A control's place in the tree, its window and its appearance.
#include "viewer/framework/ZovCtrls/WinControl.h"

#include "viewer/framework/ZovCtrls/Form.h"
#include "viewer/framework/ZovCtrls/Menu.h"

#include <algorithm>
#include <utility>

namespace qb::viewer {
namespace {

constexpr std::string_view LinkProperty = "__MYSELF__";

template <typename Owned>
void FreeFromLast(std::vector<std::unique_ptr<Owned>>& list)
{
    while (!list.empty()) {
        // Taken out first, so that its destructor sees a list in order.
        const auto last = std::move(list.back());
        list.pop_back();
    }
}

} // namespace

TWinControl::TWinControl(TWinControl* parent) : Parent(parent) {}

TWinControl::~TWinControl()
{
    // The descendants are gone, and with them whatever the handlers refer to.
    if (handle_)
        handle_->SetProperty(LinkProperty, nullptr);
    FreeFromLast(controls_);
    FreeFromLast(menus_);
    TWinControl::DestroyWnd();
}

TMenu& TWinControl::KeepMenu(std::unique_ptr<TMenu> menu)
{
    return *menus_.emplace_back(std::move(menu));
}

void TWinControl::RemoveControl(const TWinControl& child)
{
    const auto found = std::ranges::find(controls_, &child, &std::unique_ptr<TWinControl>::get);
    if (found == controls_.end())
        return;
    const auto removed = std::move(*found);
    controls_.erase(found);
}

TWinControl& TWinControl::GetParentForm()
{
    return !Parent || dynamic_cast<TForm*>(this) ? *this : Parent->GetParentForm();
}

void TWinControl::HandleNeeded()
{
    if (!handle_ && Parent)
        Parent->HandleNeeded();
    // The parent's OnCreate may have asked for this window.
    if (!handle_)
        CreateHandle();
}

void TWinControl::CreateHandle()
{
    TCreateParams params;
    CreateParams(params);
    CreateWnd(params);
}

void TWinControl::CreateParams(TCreateParams& params)
{
    params = {.Name = Name.empty() ? WindowClassName : Name,
              .Caption = caption_,
              .Style = style_,
              .Bounds = bounds_,
              .Parent = GetParentHandle()};
}

void TWinControl::CreateWnd(const TCreateParams& /*params*/)
{
    if (!handle_)
        return;
    LinkWindow();
    if (ApplyFont)
        handle_->SetFont(Font);
    handleCreated_ = true;
}

void TWinControl::CreateChildHandles()
{
    // By index, since creating a window may add controls.
    for (int i = 0; i < ControlCount(); ++i) {
        GetControl(i).HandleNeeded();
        GetControl(i).CreateChildHandles();
    }
}

void TWinControl::DestroyHandle()
{
    DestroyWnd();
}

void TWinControl::DestroyWnd()
{
    if (handle_)
        handle_->SetProperty(LinkProperty, nullptr);
    handle_ = nullptr;
    handleCreated_ = false;
    OldWndProc = nullptr;
    ownWindow_.reset();
}

void TWinControl::SetHandle(std::unique_ptr<Window> window)
{
    ownWindow_ = std::move(window);
    handle_ = ownWindow_.get();
}

void TWinControl::LinkWindow()
{
    handle_->SetProperty(LinkProperty, this);
}

TWinControl* TWinControl::LinkedControl(const Window* window)
{
    return window ? static_cast<TWinControl*>(window->Property(LinkProperty)) : nullptr;
}

void TWinControl::Show()
{
    HandleNeeded();
    CreateChildHandles();
    if (handle_)
        handle_->Show();
}

void TWinControl::Hide()
{
    if (handle_)
        handle_->Hide();
}

void TWinControl::SetVisible(bool value)
{
    visible_ = value;
    if (value)
        Show();
    else
        Hide();
}

void TWinControl::Refresh()
{
    if (!handle_)
        return;
    if (!Parent && !handle_->IsVisible())
        handle_->Show();
    handle_->Invalidate();
}

void TWinControl::SetFocus()
{
    if (handle_)
        handle_->SetFocus();
}

std::intptr_t TWinControl::Perform(MessageId msg, std::uintptr_t wParam, std::intptr_t lParam)
{
    return handle_ ? handle_->Send(msg, wParam, lParam) : 0;
}

void TWinControl::SetStyle(WindowStyles style)
{
    if (std::exchange(style_, style) != style && handle_)
        handle_->SetStyle(style);
}

void TWinControl::SetCaption(std::string text)
{
    caption_ = std::move(text);
    if (handle_)
        handle_->SetText(caption_);
}

void TWinControl::SetCursor(TCursor cursor)
{
    if (std::exchange(cursor_, cursor) != cursor && handle_)
        handle_->Post(MessageId::SetCursor, 0, static_cast<std::intptr_t>(HitTest::Client));
}

Size TWinControl::SizeForCaption(int wrapWidth) const
{
    return MeasureText(Font, caption_, wrapWidth);
}

} // namespace qb::viewer
