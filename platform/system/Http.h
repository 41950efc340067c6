// One plain HTTP/1.0 exchange on port 80, through the user's proxy when there is one (target qb_system_http).
#pragma once

#include "platform/system/Bytes.h"

#include <functional>
#include <optional>
#include <stop_token>
#include <string>

namespace qb {

/// An empty text leaves its header out.
struct HttpRequest {
    std::string AcceptTypes = "*/*";
    std::string Agent;
    /// The host, without a port, and the path; "http://" may stand before them.
    std::string URL;
    bool UseCache = false;
    std::string UserName;
    std::string Password;
    /// When there is any, the request is a POST of this form data.
    std::string PostData;
    std::string Referer;
};

/// Takes the next block of the body, and returns false to break off.
using HttpReceiver = std::function<bool(ByteSpan block, std::optional<std::uint64_t> contentLength)>;

/// Waits for the exchange, so call it on a worker thread; a stop request ends it at once. Redirections are
/// followed. True when a successful answer has been received to its end within the time limit.
bool HttpFetch(const HttpRequest& request, const HttpReceiver& receive, const std::stop_token& stop);

} // namespace qb
