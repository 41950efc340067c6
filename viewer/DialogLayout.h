// Placing the controls of the viewer's dialogs. Their texts come from the book, in any language, so a
// designed size is only the least that a control gets.
#pragma once

#include "viewer/framework/ZovCtrls/ZovCtrls.h"

#include <algorithm>

namespace qb::viewer {

/// Gives a control its caption and its place, and makes it as large as the caption needs.
inline void Place(TWinControl& control, std::string caption, Point corner, Size designed)
{
    constexpr int WidestLine = 560;
    control.SetCaption(std::move(caption));
    const Size needed = control.SizeForCaption(WidestLine);
    control.SetBounds(corner.X, corner.Y, std::max(designed.Width, needed.Width),
                      std::max(designed.Height, needed.Height));
}

/// The same for a control whose designed size is the framework's.
inline void Place(TWinControl& control, std::string caption, Point corner = {})
{
    Place(control, std::move(caption), corner, control.BoundsRect().Extent());
}

/// Gives a dialog its size, in the middle of the screen.
inline void PlaceDialog(TForm& form, Size size, WindowStyles style)
{
    form.SetStyle(style);
    form.SetWidth(size.Width);
    form.SetHeight(size.Height);
    form.CenterOnScreen();
}

} // namespace qb::viewer
