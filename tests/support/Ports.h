// Ports of the loopback interface, for seeing that a program does not listen.
#pragma once

#include <string>
#include <vector>

namespace qb::test {

/// One on which nothing listens now.
int FreePort();
bool Listens(int port);

/// A way to ask the web engine for its developer tools on a port: an environment variable and its value, or,
/// where there is no variable, an argument of the program. "PORT" stands for the port.
struct ToolsRequest {
    const char* Variable;
    std::string Value;
};
std::vector<ToolsRequest> DeveloperToolsRequests();

} // namespace qb::test
