#include "viewer/framework/ZovCtrls/CommandIds.h"

#include "viewer/framework/ZovCtrls/Events.h"

#include <algorithm>

namespace qb::viewer {

std::vector<bool> CommandIds;

int AllocCommandId()
{
    const auto id =
        static_cast<int>(std::find(CommandIds.begin(), CommandIds.end(), false) - CommandIds.begin());
    if (id >= FirstSystemCommand)
        throw EGeneralError("Out of system resources");
    if (id == std::ssize(CommandIds))
        CommandIds.push_back(true);
    else
        CommandIds[id] = true;
    return id;
}

void FreeCommandId(int id)
{
    if (id < std::ssize(CommandIds))
        CommandIds[id] = false;
}

} // namespace qb::viewer
