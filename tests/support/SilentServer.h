// A loopback port that takes connections and never answers, so that a page that loads from it stays loading.
#pragma once

#include <string>

namespace qb::test {

class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    /// An address on it.
    std::string Address() const;

private:
    int socket_ = -1;
    int port_ = 0;
};

} // namespace qb::test
