// The maker's process-wide state: where the program lies, its settings file and the registry.
#pragma once

#include "platform/system/Environment.h"
#include "platform/system/Registry.h"

namespace qb::maker {

extern std::string ProgramFile;
extern std::string ProgramFolder; // ends in "/"
extern std::string DefaultLanguageFile;
extern CommandLine Arguments;
/// ProgramFile with the extension ".ini".
extern ProfileFile SettingsIni;

/// Sets the state above up for its lifetime. It is made before any window, and goes after the last.
class ZovUnit {
public:
    explicit ZovUnit(const std::string& programFile, CommandLine arguments = {});
    ZovUnit(const ZovUnit&) = delete;
    ZovUnit& operator=(const ZovUnit&) = delete;
    ~ZovUnit();
};

/// Updates a settings, language or bookmark file. When the file cannot be written the user is told, once per
/// file and run, and the maker goes on without it.
void UpdateProfile(const ProfileFile& file, const std::function<void(Profile&)>& change);

std::string IniReadString(std::string_view key, std::string_view fallback, std::string_view section);
bool IniReadBool(std::string_view key, bool fallback, std::string_view section);
std::int32_t IniReadInteger(std::string_view key, std::int32_t fallback, std::string_view section);

// Through UpdateProfile.
void IniWriteString(std::string_view key, std::string_view value, std::string_view section);
void IniWriteBool(std::string_view key, bool value, std::string_view section);
void IniWriteInteger(std::string_view key, std::int32_t value, std::string_view section);
/// The writes that `writes` makes with the three above replace the file once, all or none of them.
void IniWriteTogether(const std::function<void()>& writes);

/// Creates a missing key. The fallback stands for a missing or empty value.
std::string RegReadString(RegistryRoot root, std::string_view key, std::string_view name,
                          std::string_view fallback);
/// A failure is silent.
void RegWriteString(RegistryRoot root, const std::string& key, const std::string& name,
                    const std::string& value);

/// The welcome page for a locale: Simplified Chinese, any other Chinese, or English.
std::string GetStartPageName(std::uint32_t localeId = UserLocaleId());

/// Opens "Help.chm" in the program folder.
void OpenHelpFile();

} // namespace qb::maker
