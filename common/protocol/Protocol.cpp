#include "common/protocol/Protocol.h"

#include "common/protocol/Address.h"

namespace qb {
namespace {

// While the program loads, because that is sure to be before its application object is made.
[[maybe_unused]] const bool SchemeDeclared = (UrlSession::DeclareScheme(std::string(ZovScheme)), true);

} // namespace

TProtocol* Protocol = nullptr;

TProtocol::TProtocol()
{
    Protocol = this;
}

TProtocol::~TProtocol()
{
    if (registered_)
        Unregister();
    Protocol = nullptr;
}

void TProtocol::Register()
{
    InternetSession().RegisterNameSpace(std::string(ZovScheme), GetClassObject(OurNSHandlerId));
    registered_ = true;
}

void TProtocol::Unregister()
{
    InternetSession().UnregisterNameSpace(std::string(ZovScheme));
    registered_ = false;
}

SharedBytes TProtocol::GetData(const std::string& path) const
{
    // A copy, since the event may be detached while its handler shows a prompt.
    const TGetDataEvent event = OnGetData;
    SharedBytes page = event ? event(path) : nullptr;
    return page && !page->empty() ? page : nullptr;
}

} // namespace qb
