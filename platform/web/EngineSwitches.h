// The web engine's switches as its environment gives them, and those that would open its pages to other
// programs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

/// Split as the engine splits its switch variable: at blanks; a quote begins or ends a stretch in which
/// blanks belong to the argument, and is itself no part of it.
std::vector<std::string> SplitEngineSwitches(std::string_view value);
/// Written so that the engine splits it into the same arguments again.
std::string JoinEngineSwitches(const std::vector<std::string>& arguments);

/// A switch, after one dash or two, that opens the developer tools or lets another program drive or read the
/// pages: a debugging port, pipe or socket.
bool OpensDeveloperTools(std::string_view argument);

} // namespace qb
