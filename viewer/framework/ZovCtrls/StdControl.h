// The base of the controls that wrap one of the system's own.
#pragma once

#include "platform/windows/Canvas.h"
#include "viewer/framework/ZovCtrls/WinControl.h"

namespace qb::viewer {

/// The native control's messages run through the shared window procedure, and reach it through Dispatch.
class TStdControl : public TWinControl {
protected:
    TStdControl(TWinControl* parent, std::string windowClassName, Size size);

    virtual std::unique_ptr<Window> NewWindow(const TCreateParams& params) = 0;
    void CreateWnd(const TCreateParams& params) override;
    /// Only while a paint message is handled. Lines are broken between words.
    void PaintText(std::string_view text, const Rect& rect, TextAlignment alignment = TextAlignment::Left);
};

} // namespace qb::viewer
