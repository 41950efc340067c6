#include "platform/web/EngineSwitches.h"

#include "platform/system/Text.h"

#include <algorithm>
#include <utility>

namespace qb {
namespace {

// Each names its switches by how they begin.
constexpr std::string_view DeveloperTools[] = {
    "remote-debugging", // -port, -pipe, -address, -socket-name, -socket-fd, -targets, -io-pipes
    "remote-allow-origins",
    "auto-open-devtools-for-tabs",
};

} // namespace

std::vector<std::string> SplitEngineSwitches(std::string_view value)
{
    std::vector<std::string> arguments;
    std::string argument;
    bool inArgument = false;
    bool quoted = false;
    for (const char c : value) {
        if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if (c == ' ' && !quoted) {
            // A pair of quotes alone is an empty argument, but only where a blank ends it.
            if (inArgument)
                arguments.push_back(std::exchange(argument, {}));
            inArgument = false;
        } else {
            argument += c;
            inArgument = true;
        }
    }
    if (!argument.empty())
        arguments.push_back(argument);
    return arguments;
}

std::string JoinEngineSwitches(const std::vector<std::string>& arguments)
{
    std::string value;
    for (const std::string& argument : arguments) {
        if (!value.empty())
            value += ' ';
        const bool quote = argument.empty() || argument.find(' ') != std::string::npos;
        value += quote ? '"' + argument + '"' : argument;
    }
    return value;
}

bool OpensDeveloperTools(std::string_view argument)
{
    if (!argument.starts_with('-'))
        return false;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::string name = LowerAscii(argument.substr(0, argument.find('=')));
    return std::ranges::any_of(DeveloperTools, [&](std::string_view tool) { return name.starts_with(tool); });
}

} // namespace qb
