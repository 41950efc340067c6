// The registry: one profile file in the user's configuration folder, with a section per key.
#pragma once

#include "platform/system/Profile.h"

namespace qb {

enum class RegistryRoot { ClassesRoot, LocalMachine };

struct RegistryValue {
    std::string Key;
    std::string Name; // empty for the key's default value
    std::string Text;
};

/// Key paths are separated by backslashes. The writing operations throw ProfileWriteError.
class Registry {
public:
    Registry();

    /// Empty when the key or the value is missing.
    std::string Read(RegistryRoot root, std::string_view key, std::string_view name) const;
    void CreateKey(RegistryRoot root, std::string_view key) const;
    /// Creates the keys that are missing.
    void Write(RegistryRoot root, const std::vector<RegistryValue>& values) const;
    void DeleteKeys(RegistryRoot root, const std::vector<std::string>& keys) const;

private:
    ProfileFile file_;
};

} // namespace qb
