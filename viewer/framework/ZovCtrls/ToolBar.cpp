#include "viewer/framework/ZovCtrls/ToolBar.h"

#include "viewer/framework/ZovCtrls/Application.h"
#include "viewer/framework/ZovCtrls/CommandIds.h"

namespace qb::viewer {

ToolButton ParseButtonCode(std::string_view code)
{
    if (code == "=")
        return {.Separator = true, .Enabled = false};

    const auto take = [&code](char mark) {
        const bool found = code.starts_with(mark);
        code.remove_prefix(found ? 1 : 0);
        return found;
    };
    ToolButton button;
    button.Enabled = !take('/');
    button.DropDown = take('^');
    button.Checked = take('+');
    button.Checkable = button.Checked || take('-');
    button.Grouped = button.Checkable && take('!');
    if (code != " ")
        button.Label = code;
    return button;
}

TToolBar::TToolBar(TWinControl* parent) : TWinControl(parent)
{
    AllocCommandId();
    WindowClassName = "ToolbarWindow32";
    ApplyFont = false;
    TWinControl::SetAlign(TAlign::Top);
}

void TToolBar::CreateWnd(const TCreateParams& params)
{
    Image strip = Image::FromBitmapResource(BitmapResource);
    strip.ClearBackground({1, 1});
    buttonSize_ = strip.Height() + 4;
    imageCount_ = strip.IsEmpty() ? 0 : strip.Width() / strip.Height();
    SetHeight(strip.Height() + 6);
    SetWidth(2 * strip.Width());

    // The window is not subclassed: the toolbar hears of it through its parent.
    TCreateParams sized = params;
    sized.Bounds = BoundsRect();
    SetHandle(std::make_unique<NativeToolBar>(sized, std::move(strip), buttonSize_));
    TWinControl::CreateWnd(sized);
    SetVisible(true);
}

int TToolBar::AddButtons(std::span<const std::string> codes, std::span<const int> images)
{
    HandleNeeded();
    int firstId = -1;
    int nextImage = images.empty() ? -1 : images.front();

    for (std::size_t i = 0; i < codes.size(); ++i) {
        ToolButton button = ParseButtonCode(codes[i]);
        if (!button.Separator) {
            button.ImageIndex = i < images.size() ? images[i] : nextImage;
            if (nextImage >= 0)
                ++nextImage;
        }
        button.Id = AllocCommandId();
        if (i == 0)
            firstId = button.Id;
        HandleAs<NativeToolBar>()->AddButton(button);
    }
    return firstId;
}

void TToolBar::CheckButton(int id, bool checked)
{
    if (auto* bar = HandleAs<NativeToolBar>())
        bar->CheckButton(id, checked);
}

void TToolBar::SetHint(std::string text)
{
    TWinControl::SetHint(text);
    if (!text.empty()) {
        Application->HideHint();
        Application->ActivateHint(text);
    }
}

void TToolBar::WMCommand(TMessage& msg)
{
    Fire(OnButtonClick, *this, LowWord(msg.WParam));
}

} // namespace qb::viewer
