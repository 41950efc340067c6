// The viewer's life, from its start to its exit code.
#pragma once

#include "platform/system/Environment.h"

namespace qb::viewer {

/// Shows the book at the end of `programFile` until its window is closed. The exit code is 1 after a damaged
/// page and otherwise 0, also for a book that could not be opened.
int RunViewer(const std::string& programFile, const CommandLine& arguments);

} // namespace qb::viewer
