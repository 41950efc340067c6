#include "common/app/OpenDirDialog.h"

#include "common/app/Messages.h"
#include "platform/system/Path.h"

namespace qb::maker {

void TOpenDirDialog::SetPath(std::string_view folder)
{
    startFolder_ = WithTrailingSlash(folder);
}

bool TOpenDirDialog::Execute()
{
    if (Terminated())
        return false;
    const auto chosen = BrowseFolder({.Title = Title,
                                      .StartFolder = startFolder_,
                                      .ShowFiles = Options.contains(odBrowseIncludeFiles),
                                      .CentreOnScreen = DesktopCenter});
    if (chosen)
        result_ = *chosen;
    return chosen.has_value();
}

} // namespace qb::maker
