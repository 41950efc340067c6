// The system's toolbar: a row of buttons whose images come from one strip.
#pragma once

#include "platform/windows/Image.h"
#include "platform/windows/Window.h"

class QButtonGroup;

namespace qb {

struct ToolButton {
    int Id = 0;
    int ImageIndex = -1; // one outside the strip shows no image
    std::string Label;
    bool Separator = false;
    bool Enabled = true;
    bool DropDown = false;
    bool Checkable = false; // a click then toggles it
    bool Checked = false;
    bool Grouped = false; // of neighbouring grouped buttons one at most is checked

    bool operator==(const ToolButton&) const = default;
};

/// A pressed button is reported to the parent in a command message with the button's id.
class NativeToolBar : public Window {
public:
    /// A button without a label is this much wider than it is high.
    static constexpr int ExtraButtonWidth = 3;

    /// `strip` holds square images side by side.
    NativeToolBar(const WindowParams& params, Image strip, int buttonSize);

    void AddButton(const ToolButton& button);
    void CheckButton(int id, bool checked);

private:
    Image strip_;
    int buttonSize_;
    int nextLeft_ = 0;
    QButtonGroup* openGroup_ = nullptr;
};

} // namespace qb
