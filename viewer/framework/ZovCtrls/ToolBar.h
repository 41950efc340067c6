// The toolbar: its images come from one strip, and short text codes describe its buttons.
#pragma once

#include "platform/windows/NativeToolBar.h"
#include "viewer/framework/ZovCtrls/WinControl.h"

#include <span>

namespace qb::viewer {

/// "=" is a separator. Any other code is read from the left: "/" disables the button, "^" gives it a
/// drop-down arrow, "+" or "-" makes it a check button that is down or up, "!" after those puts it into a
/// group, and the rest is its label, unless that is one blank.
ToolButton ParseButtonCode(std::string_view code);

/// It takes one command id for itself and one for each entry, and never gives them back.
class TToolBar : public TWinControl {
public:
    explicit TToolBar(TWinControl* parent);

    /// Returns the command id of the first entry, or -1 without codes. The buttons' images count up from the
    /// first of `images`, except where `images` has an element at an entry's position.
    int AddButtons(std::span<const std::string> codes, std::span<const int> images);
    void CheckButton(int id, bool checked);
    /// Also shows the hint at once.
    void SetHint(std::string text) override;

    // Known once the window exists.
    int ButtonSize() const { return buttonSize_; }
    int ImageCount() const { return imageCount_; }

    /// Square images side by side.
    int BitmapResource = 97;
    TCommandEvent OnButtonClick;

protected:
    void CreateWnd(const TCreateParams& params) override;
    void WMCommand(TMessage& msg) override;

private:
    int buttonSize_ = 0;
    int imageCount_ = 0;
};

} // namespace qb::viewer
