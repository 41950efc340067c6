// The pool from which menu items, toolbars and their buttons take their command ids.
#pragma once

#include <vector>

namespace qb::viewer {

/// Bit n is set while id n is in use.
extern std::vector<bool> CommandIds;

/// Takes the lowest free id, so a program knows its ids from the order in which it creates things.
int AllocCommandId();
void FreeCommandId(int id);

} // namespace qb::viewer
