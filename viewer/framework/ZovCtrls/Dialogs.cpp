#include "viewer/framework/ZovCtrls/Dialogs.h"

#include "common/text/Consts.h"
#include "platform/system/Folder.h"
#include "viewer/framework/ZovCtrls/Application.h"

namespace qb::viewer {
namespace {

Window* OwnerWindow(const TWinControl* owner)
{
    if (!owner && Application)
        owner = Application->MainForm();
    return owner ? owner->Handle() : nullptr;
}

} // namespace

BoxAnswer AppMessageBox(const TWinControl* owner, std::string text, BoxIcon icon, BoxButtons buttons)
{
    return MessageBox({ViewerTitle, std::move(text), icon, buttons}, OwnerWindow(owner));
}

BoxAnswer ShowAppMessage(std::string text, BoxIcon icon, BoxButtons buttons)
{
    return AppMessageBox(nullptr, std::move(text), icon, buttons);
}

bool BrowseForFolder(std::string title, std::string& folder)
{
    if (!FolderExists(folder))
        folder.clear();
    const auto chosen = BrowseFolder({std::move(title), folder}, OwnerWindow(nullptr));
    if (chosen)
        folder = *chosen;
    return chosen.has_value();
}

} // namespace qb::viewer
