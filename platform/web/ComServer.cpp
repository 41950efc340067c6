#include "platform/web/ComServer.h"

#include "platform/system/Path.h"
#include "platform/system/Registry.h"

namespace qb {
namespace {

std::vector<RegistryValue> RecordOf(const ComClass& served)
{
    const std::string program = ExecutablePath();
    const std::string id(served.Id);
    const std::string classKey = "CLSID\\" + id;
    const std::string programId = WithExtension(FileNameOf(program), "") + "." + served.Name;
    return {
        {classKey, "", served.Name},
        {classKey + "\\LocalServer32", "", program},
        {programId, "", served.Name},
        {programId + "\\Clsid", "", id},
        {classKey + "\\ProgID", "", programId},
    };
}

/// Nothing in the process depends on the record, so a program runs just as well without it.
void IfWritable(const std::function<void()>& change)
{
    try {
        change();
    } catch (const ProfileWriteError&) {
    }
}

} // namespace

ComServer::~ComServer()
{
    if (registration_)
        IfWritable([this] { RemoveRecord(); });
}

bool ComServer::Start(const CommandLine& arguments)
{
    if (HasSwitch(arguments, "REGSERVER")) {
        WriteRecord();
        return false;
    }
    if (HasSwitch(arguments, "UNREGSERVER")) {
        RemoveRecord();
        return false;
    }
    IfWritable([this] { WriteRecord(); });
    registration_.emplace(class_.Id, class_.Factory);
    return true;
}

void ComServer::WriteRecord() const
{
    Registry().Write(RegistryRoot::ClassesRoot, RecordOf(class_));
}

void ComServer::RemoveRecord() const
{
    std::vector<std::string> keys;
    for (const RegistryValue& value : RecordOf(class_))
        keys.push_back(value.Key);
    Registry().DeleteKeys(RegistryRoot::ClassesRoot, keys);
}

} // namespace qb
