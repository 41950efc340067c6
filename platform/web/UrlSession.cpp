#include "platform/web/UrlSession.h"

#include "platform/system/ScopeExit.h"
#include "platform/system/Text.h"

#include <QWebEngineUrlScheme>

namespace qb {
namespace {

struct Progress : IInternetProtocolSink {
    void ReportData(unsigned /*reports*/, std::size_t progress, std::size_t /*maximum*/) override
    {
        Available = progress;
    }
    void ReportResult(HResult result) override { Result = result; }

    std::size_t Available = 0;
    HResult Result = HResult::Pending;
};

SharedBytes ReadAll(IInternetProtocol& handler, std::size_t size)
{
    auto data = std::make_shared<Bytes>(size);
    for (std::span<std::uint8_t> rest = *data;;) {
        std::size_t count = 0;
        const HResult result = handler.Read(rest, count);
        if (result == HResult::False)
            return data;
        if (result != HResult::Pending || count == 0)
            return nullptr;
        rest = rest.subspan(count);
    }
}

std::vector<std::string>& Schemes()
{
    static std::vector<std::string> schemes;
    return schemes;
}

} // namespace

void UrlSession::DeclareScheme(const std::string& scheme)
{
    QWebEngineUrlScheme::Flags flags = QWebEngineUrlScheme::SecureScheme;
    flags |= QWebEngineUrlScheme::ViewSourceAllowed; // the engine's context menu offers it
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    flags |= QWebEngineUrlScheme::FetchApiAllowed;
#endif
    QWebEngineUrlScheme declaration(QByteArray::fromStdString(scheme));
    declaration.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    declaration.setFlags(flags);
    QWebEngineUrlScheme::registerScheme(declaration);
    Schemes().push_back(scheme);
}

const std::vector<std::string>& UrlSession::DeclaredSchemes()
{
    return Schemes();
}

void UrlSession::RegisterNameSpace(const std::string& scheme, ClassFactory factory)
{
    factories_[scheme] = std::move(factory);
}

void UrlSession::UnregisterNameSpace(const std::string& scheme)
{
    factories_.erase(scheme);
}

SharedBytes UrlSession::Fetch(const std::string& address) const
{
    const auto found = factories_.find(LowerAscii(address.substr(0, address.find(':'))));
    if (found == factories_.end() || !found->second)
        return nullptr;

    Progress progress;
    const std::unique_ptr<IUnknown> object = found->second();
    auto* const handler = object->QueryInterface<IInternetProtocol>();
    if (!handler || handler->Start(address, progress) != HResult::Ok)
        return nullptr;

    const ScopeExit terminate([handler] { handler->Terminate(); });
    if (progress.Result != HResult::Ok)
        return nullptr;
    if (SharedBytes held = handler->Held(); held && held->size() == progress.Available)
        return held;
    return ReadAll(*handler, progress.Available);
}

UrlSession& InternetSession()
{
    static UrlSession session;
    return session;
}

} // namespace qb
