#include "platform/system/Registry.h"

#include "platform/system/Environment.h"
#include "platform/system/Text.h"

namespace qb {
namespace {

std::string SectionOf(RegistryRoot root, std::string_view key)
{
    std::string path(key);
    TrimChar(path, '\\');
    return (root == RegistryRoot::ClassesRoot ? "HKEY_CLASSES_ROOT\\" : "HKEY_LOCAL_MACHINE\\") + path;
}

std::string_view EntryOf(std::string_view valueName)
{
    return valueName.empty() ? "@" : valueName;
}

} // namespace

Registry::Registry() : file_(UserConfigFolder() + "registry.ini") {}

std::string Registry::Read(RegistryRoot root, std::string_view key, std::string_view name) const
{
    return file_.Read().ReadString(SectionOf(root, key), EntryOf(name));
}

void Registry::CreateKey(RegistryRoot root, std::string_view key) const
{
    file_.Update([&](Profile& profile) { profile.AddSection(SectionOf(root, key)); });
}

void Registry::Write(RegistryRoot root, const std::vector<RegistryValue>& values) const
{
    file_.Update([&](Profile& profile) {
        for (const RegistryValue& value : values)
            profile.WriteString(SectionOf(root, value.Key), EntryOf(value.Name), value.Text);
    });
}

void Registry::DeleteKeys(RegistryRoot root, const std::vector<std::string>& keys) const
{
    file_.Update([&](Profile& profile) {
        for (const std::string& key : keys)
            profile.EraseSection(SectionOf(root, key));
    });
}

} // namespace qb
