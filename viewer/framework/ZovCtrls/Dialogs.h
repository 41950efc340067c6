// The viewer's message boxes and its folder dialog.
#pragma once

#include "platform/windows/Dialogs.h"

namespace qb::viewer {

class TWinControl;

/// Without an owner the box belongs to the main form.
BoxAnswer AppMessageBox(const TWinControl* owner, std::string text, BoxIcon icon,
                        BoxButtons buttons = BoxButtons::Ok);
BoxAnswer ShowAppMessage(std::string text, BoxIcon icon, BoxButtons buttons = BoxButtons::Ok);

/// Opens on `folder`, which is emptied if it does not exist, and sets it to the choice. False on cancel.
bool BrowseForFolder(std::string title, std::string& folder);

} // namespace qb::viewer
