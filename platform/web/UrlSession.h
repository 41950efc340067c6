// The process's URL session, through which a program serves the addresses of a scheme of its own.
#pragma once

#include "platform/system/Bytes.h"
#include "platform/web/Component.h"

#include <map>
#include <optional>

namespace qb {

enum DataReport : unsigned { FirstData = 1, LastData = 4, DataFullyAvailable = 8 };

/// Hears how a request is getting on.
class IInternetProtocolSink : public virtual IUnknown {
public:
    virtual void ReportData(unsigned reports, std::size_t progress, std::size_t maximum) = 0;
    virtual void ReportResult(HResult result) = 0;
};

/// Serves one address. The session calls Start and, when that gave Ok, Read to the end and Terminate.
class IInternetProtocol : public virtual IUnknown {
public:
    virtual HResult Start(const std::string& address, IInternetProtocolSink& sink) = 0;
    /// False once everything has been read, Pending while there is more.
    virtual HResult Read(std::span<std::uint8_t> buffer, std::size_t& bytesRead) = 0;
    virtual HResult Terminate() = 0;
    /// The whole page between Start and Terminate, for a handler that holds it in one piece: the session
    /// shares it rather than read out a copy.
    virtual SharedBytes Held() const { return nullptr; }

    // A request cannot be steered once it has started.
    virtual HResult Continue() { return HResult::Ok; }
    virtual HResult Abort() { return HResult::NotImplemented; }
    virtual HResult Suspend() { return HResult::NotImplemented; }
    virtual HResult Resume() { return HResult::NotImplemented; }
    virtual HResult Seek(std::size_t /*position*/) { return HResult::NotImplemented; }
    virtual HResult LockRequest() { return HResult::Ok; }
    virtual HResult UnlockRequest() { return HResult::Ok; }
};

/// The web control starts one request at a time, from the message loop, so Start may show a modal prompt.
class UrlSession {
public:
    /// The engine must know a scheme before the application object exists. Its pages can read one another,
    /// but no local file, and no web site can read them.
    static void DeclareScheme(const std::string& scheme);
    static const std::vector<std::string>& DeclaredSchemes();

    /// The factory's objects are IInternetProtocol.
    void RegisterNameSpace(const std::string& scheme, ClassFactory factory);
    void UnregisterNameSpace(const std::string& scheme);

    /// Runs one request through a new handler; null when the address is not served.
    SharedBytes Fetch(const std::string& address) const;

private:
    std::map<std::string, ClassFactory> factories_;
};

UrlSession& InternetSession();

} // namespace qb
