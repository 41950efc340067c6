#include "platform/system/Environment.h"

#include "platform/system/Folder.h"
#include "platform/system/Path.h"
#include "platform/system/Text.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace qb {
namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string UserFolder(const char* variable, std::string_view belowHome)
{
    std::string base = Variable(variable);
    if (!base.starts_with('/'))
        base = WithTrailingSlash(Variable("HOME")).append(belowHome);
    return WithTrailingSlash(base) + "quillbinder/";
}

} // namespace

std::string ExecutablePath()
{
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::string UserDataFolder()
{
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

std::string UserConfigFolder()
{
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

std::string SystemTemporaryFolder()
{
    const std::string folder = Variable("TMPDIR");
    return FolderExists(folder) ? WithTrailingSlash(folder) : "/tmp/";
}

bool HasSwitch(const CommandLine& arguments, std::string_view name)
{
    return std::ranges::any_of(arguments, [&](std::string_view argument) {
        return (argument.starts_with('-') || argument.starts_with('/')) && SameText(argument.substr(1), name);
    });
}

std::uint32_t UserLocaleId()
{
    // Only Chinese is ever told apart; every other language is given as English.
    constexpr std::pair<std::string_view, std::uint32_t> Locales[] = {
        {"zh_TW", 0x0404}, {"zh_HK", 0x0C04}, {"zh_SG", 0x1004},
        {"zh_MO", 0x1404}, {"zh", 0x0804},    {"", 0x0409},
    };

    std::string name;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (name.empty())
            name = Variable(variable);
    return std::ranges::find_if(Locales, [&](const auto& locale) { return name.starts_with(locale.first); })
        ->second;
}

} // namespace qb
