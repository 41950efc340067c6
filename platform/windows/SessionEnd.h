// How the desktop ends a program: a signal at logout, shutdown or kill (SIGTERM), from a closed terminal
// (SIGHUP) or from Ctrl+C (SIGINT), or the session manager's word to leave. Each closes the program's windows
// as its own Exit does, so that what it writes on closing is written.
#pragma once

#include <memory>

namespace qb {

/// One at a time, inside the life of the application object. While it exists, the first such end settles
/// every open dialog and menu as Cancel would, then closes every window, and settles or closes each window
/// that appears after. A second signal ends the program at once.
class SessionEnd {
public:
    SessionEnd();
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;
    ~SessionEnd();

private:
    class Watch;
    std::unique_ptr<Watch> watch_;
};

} // namespace qb
