#include "platform/web/Component.h"

#include <array>
#include <cstdio>
#include <map>

namespace qb {
namespace {

std::string Describe(HResult result)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "OLE error %08X", static_cast<unsigned>(result));
    return text.data();
}

auto& Classes()
{
    static std::map<std::string, ClassFactory, std::less<>> classes;
    return classes;
}

} // namespace

EOleError::EOleError(HResult result) : std::runtime_error(Describe(result)), Result(result) {}

void OleCheck(HResult result)
{
    if (Failed(result))
        throw EOleError(result);
}

ClassRegistration::ClassRegistration(Guid classId, ClassFactory factory) : classId_(classId)
{
    Classes()[classId_] = std::move(factory);
}

ClassRegistration::~ClassRegistration()
{
    Classes().erase(classId_);
}

ClassFactory GetClassObject(Guid classId)
{
    const auto found = Classes().find(classId);
    return found == Classes().end() ? nullptr : found->second;
}

} // namespace qb
