#include "common/app/Zov.h"

#include "common/app/Look.h"
#include "common/app/Messages.h"
#include "common/text/Links.h"
#include "platform/system/Path.h"
#include "platform/system/ScopeExit.h"

#include <set>

namespace qb::maker {

std::string ProgramFile;
std::string ProgramFolder;
std::string DefaultLanguageFile;
CommandLine Arguments;
ProfileFile SettingsIni{""};

namespace {

std::set<std::string> reportedFiles;
/// Set inside IniWriteTogether.
Profile* openSettings = nullptr;

void UpdateSettings(const std::function<void(Profile&)>& change)
{
    if (openSettings)
        change(*openSettings);
    else
        UpdateProfile(SettingsIni, change);
}

/// 0: not Chinese, 1: Simplified, 2: any other.
int GetChineseVariant(std::uint32_t localeId)
{
    constexpr std::uint32_t Chinese = 4;
    constexpr std::uint32_t Simplified = 2;
    if ((localeId & 0x3FF) != Chinese)
        return 0;
    return (localeId & 0xFFFF) >> 10 == Simplified ? 1 : 2;
}

} // namespace

ZovUnit::ZovUnit(const std::string& programFile, CommandLine arguments)
{
    ProgramFile = programFile;
    ProgramFolder = FolderOf(programFile);
    DefaultLanguageFile = ProgramFolder + "Default.lng";
    Arguments = std::move(arguments);
    SettingsIni = ProfileFile(WithExtension(programFile, ".ini"));
}

ZovUnit::~ZovUnit()
{
    XPItems.Clear();
    reportedFiles.clear();
}

void UpdateProfile(const ProfileFile& file, const std::function<void(Profile&)>& change)
{
    try {
        file.Update(change);
    } catch (const ProfileWriteError& error) {
        if (reportedFiles.insert(file.FileName()).second)
            ShowException(error);
    }
}

std::string IniReadString(std::string_view key, std::string_view fallback, std::string_view section)
{
    return SettingsIni.Read().ReadString(section, key, fallback);
}

bool IniReadBool(std::string_view key, bool fallback, std::string_view section)
{
    return SettingsIni.Read().ReadBool(section, key, fallback);
}

std::int32_t IniReadInteger(std::string_view key, std::int32_t fallback, std::string_view section)
{
    return SettingsIni.Read().ReadInteger(section, key, fallback);
}

void IniWriteString(std::string_view key, std::string_view value, std::string_view section)
{
    UpdateSettings([&](Profile& settings) { settings.WriteString(section, key, value); });
}

void IniWriteBool(std::string_view key, bool value, std::string_view section)
{
    UpdateSettings([&](Profile& settings) { settings.WriteBool(section, key, value); });
}

void IniWriteInteger(std::string_view key, std::int32_t value, std::string_view section)
{
    UpdateSettings([&](Profile& settings) { settings.WriteInteger(section, key, value); });
}

void IniWriteTogether(const std::function<void()>& writes)
{
    UpdateProfile(SettingsIni, [&](Profile& settings) {
        openSettings = &settings;
        const ScopeExit close([] { openSettings = nullptr; });
        writes();
    });
}

std::string RegReadString(RegistryRoot root, std::string_view key, std::string_view name,
                          std::string_view fallback)
{
    const Registry registry;
    try {
        registry.CreateKey(root, key);
    } catch (const ProfileWriteError&) {
        return std::string(fallback);
    }
    const std::string value = registry.Read(root, key, name);
    return value.empty() ? std::string(fallback) : value;
}

void RegWriteString(RegistryRoot root, const std::string& key, const std::string& name,
                    const std::string& value)
{
    try {
        Registry().Write(root, {{key, name, value}});
    } catch (const ProfileWriteError&) {
        // The built-in value serves the next run just as well.
    }
}

std::string GetStartPageName(std::uint32_t localeId)
{
    constexpr const char* Pages[] = {"index.htm", "indexs.htm", "indext.htm"};
    return Pages[GetChineseVariant(localeId)];
}

void OpenHelpFile()
{
    OpenPath(ProgramFolder + "Help.chm");
}

} // namespace qb::maker
