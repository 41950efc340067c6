#include "platform/web/EngineSwitches.h"

#include <gmock/gmock.h>

namespace qb {
namespace {

using Arguments = std::vector<std::string>;

TEST(EngineSwitches, AreSplitAsTheEngineSplitsThemAndWrittenBackTheSame)
{
    const std::pair<const char*, Arguments> cases[] = {
        {"", {}},
        {"   ", {}},
        {"--a  -b=1 c", {"--a", "-b=1", "c"}},
        {"\"--remote-debugging-port=9\"", {"--remote-debugging-port=9"}},
        {"--remote-\"debugging\"-port=9", {"--remote-debugging-port=9"}},
        {"--lang=\"en US\" x", {"--lang=en US", "x"}},
        {"\"\" x", {"", "x"}},
        {"a\tb", {"a\tb"}},
        {"--open=\"unended quote", {"--open=unended quote"}},
    };
    for (const auto& [value, arguments] : cases) {
        EXPECT_EQ(SplitEngineSwitches(value), arguments) << value;
        EXPECT_EQ(SplitEngineSwitches(JoinEngineSwitches(arguments)), arguments) << value;
    }
}

TEST(EngineSwitches, ThoseThatOpenTheDeveloperToolsAreKnownInEitherForm)
{
    const std::pair<const char*, bool> cases[] = {
        {"--remote-debugging-port=9222", true},
        {"-remote-debugging-port=9222", true},
        {"--remote-debugging-pipe", true},
        {"--remote-debugging-address=0.0.0.0", true},
        {"--remote-debugging-socket-name=tools", true},
        {"--Remote-Debugging-Port=9222", true},
        {"--remote-allow-origins=*", true},
        {"--auto-open-devtools-for-tabs", true},
        {"--disable-pinch", false},
        {"--lang=remote-debugging", false},
        {"remote-debugging-port=9222", false},
        {"", false},
    };
    for (const auto& [argument, opens] : cases)
        EXPECT_EQ(OpensDeveloperTools(argument), opens) << argument;
}

} // namespace
} // namespace qb
