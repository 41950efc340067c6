// What all parts of the viewer share.
#pragma once

#include "common/text/ViewText.h"

namespace qb::viewer {

/// The running program, and so the book.
inline std::string ProgramFile;

/// The viewer has no texts of its own: these come from the book.
inline ViewStringTable ViewStrings;

inline int ExitCode = 0;

/// Thrown before the message loop runs, to end the program in good order.
struct Halt {};

} // namespace qb::viewer
