// A server on loopback that stands in as the user's proxy, and so sees requests for port 80 of any host.
#pragma once

#include "platform/system/File.h"

namespace qb::test {

/// The test plays the server, while its windows go on working.
class LoopbackProxy {
public:
    LoopbackProxy();

    /// Whether a further request has come.
    bool WaitForRequest();
    /// To the request that was waited for last.
    void Send(std::string_view bytes);
    void HangUp() { client_ = FileHandle(); }
    /// Whether the client has ended the connection.
    bool WaitForHangUp();
    /// Further connections are refused.
    void Shut();

    std::string Request;

private:
    FileHandle listener_;
    FileHandle client_;
};

} // namespace qb::test
