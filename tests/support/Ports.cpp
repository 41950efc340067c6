#include "tests/support/Ports.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qb::test {

int FreePort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const bool bound = ::bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    ::close(probe);
    if (!bound)
        throw std::runtime_error("No free port");
    return ntohs(address.sin_port);
}

bool Listens(int port)
{
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const bool connected = ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(client);
    return connected;
}

std::vector<ToolsRequest> DeveloperToolsRequests()
{
    constexpr const char* Debugging = "QTWEBENGINE_REMOTE_DEBUGGING";
    constexpr const char* Switches = "QTWEBENGINE_CHROMIUM_FLAGS";
    return {
        {Debugging, "127.0.0.1:PORT"},
        {Debugging, "PORT"},
        {Switches, "--remote-debugging-port=PORT"},
        {Switches, "-remote-debugging-port=PORT"},
        {Switches, "\"--remote-debugging-port=PORT\""},
        {Switches, "--remote-\"debugging\"-port=PORT"},
        {Switches, "--disable-gpu --remote-debugging-address=127.0.0.1 --remote-debugging-port=PORT"},
        {nullptr, "--remote-debugging-port=PORT"},
    };
}

} // namespace qb::test
