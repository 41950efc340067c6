// Where the running program is, where its user's data go, and what it was started with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qb {

std::string ExecutablePath();

// These end in "/". The first two need not exist yet.
std::string UserDataFolder();
std::string UserConfigFolder();
std::string SystemTemporaryFolder();

/// The arguments after the program's name.
using CommandLine = std::vector<std::string>;
/// Whether any argument is "-" or "/" followed by `name`, in any letter case.
bool HasSwitch(const CommandLine& arguments, std::string_view name);

/// The user's language as a locale id: the language in the low ten bits, the region's variant above them.
std::uint32_t UserLocaleId();

} // namespace qb
