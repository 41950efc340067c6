#include "tests/tools/LoopbackProxy.h"

#include "tests/support/Wait.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace qb::test {

LoopbackProxy::LoopbackProxy() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_.Get(), generic, size) != 0 || listen(listener_.Get(), SOMAXCONN) != 0 ||
        getsockname(listener_.Get(), generic, &size) != 0)
        throw std::runtime_error("Cannot listen on loopback");

    setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port))).c_str(), 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
}

bool LoopbackProxy::WaitForRequest()
{
    HangUp();
    Request.clear();
    return WaitUntil([this] {
        if (!client_)
            client_ = FileHandle(accept4(listener_.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        char block[4096];
        if (const ssize_t size = recv(client_.Get(), block, sizeof block, MSG_DONTWAIT); size > 0)
            Request.append(block, static_cast<std::size_t>(size));
        return Request.find("\r\n\r\n") != std::string::npos;
    });
}

void LoopbackProxy::Send(std::string_view bytes)
{
    send(client_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

bool LoopbackProxy::WaitForHangUp()
{
    return WaitUntil([this] {
        char byte = 0;
        const ssize_t size = recv(client_.Get(), &byte, 1, MSG_DONTWAIT);
        return size == 0 || (size < 0 && errno == ECONNRESET);
    });
}

void LoopbackProxy::Shut()
{
    listener_ = FileHandle();
}

} // namespace qb::test
