// A session manager of the X session protocol, as a desktop runs one, for the programs that a test starts.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace qb::test {

/// While it exists, programs started by the test connect to it. It serves one client, on a thread of its own.
class SessionManager {
public:
    SessionManager();
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;
    ~SessionManager();

    /// Waits until a client has registered.
    [[nodiscard]] bool WaitForClient() const;
    /// What a logout does: asks the client to save itself for the end of the session, then to leave. False
    /// when the client does not answer that it has saved.
    [[nodiscard]] bool EndSession();

private:
    std::string previousAddress_;
    std::atomic<bool> registered_ = false;
    std::atomic<bool> endWanted_ = false;
    std::atomic<int> saved_ = -1; // the client's answer: 1 saved, 0 not
    std::jthread thread_;
};

} // namespace qb::test
