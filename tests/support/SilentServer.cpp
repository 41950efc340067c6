#include "tests/support/SilentServer.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qb::test {

SilentServer::SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The system completes the connections that wait to be accepted, and holds what they send.
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(socket_, 16) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("No loopback port");
    port_ = ntohs(address.sin_port);
}

SilentServer::~SilentServer()
{
    ::close(socket_);
}

std::string SilentServer::Address() const
{
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

} // namespace qb::test
