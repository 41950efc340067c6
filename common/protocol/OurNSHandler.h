// The handler that serves one "zov" address from inside the program, and the two ways it finds a page.
#pragma once

#include "platform/web/ComServer.h"
#include "platform/web/UrlSession.h"

namespace qb {

/// The page of an address; null or no bytes when the address is not served.
using PageLookup = SharedBytes (*)(const std::string& address);

/// The open book's pages, and the program's own resources under ResourcePrefix.
SharedBytes MakerPages(const std::string& address);
/// The book's pages, with an apology in place of a missing one.
SharedBytes ViewerPages(const std::string& address);

class TOurNSHandler : public IInternetProtocol {
public:
    explicit TOurNSHandler(PageLookup lookup) : lookup_(lookup) {}

    /// Produces and reports the whole page before it returns.
    HResult Start(const std::string& address, IInternetProtocolSink& sink) override;
    HResult Read(std::span<std::uint8_t> buffer, std::size_t& bytesRead) override;
    HResult Terminate() override;
    SharedBytes Held() const override { return pageData_; }

private:
    bool LoadData(const std::string& address);

    PageLookup lookup_;
    SharedBytes pageData_;
    std::size_t bytesRead_ = 0;
};

constexpr Guid OurNSHandlerId = "{865A51CA-70C7-45F2-80E6-9B6BA6B04BF7}";

/// The class for the program's ComServer: a new handler for every request.
ComClass OurNSHandlerClass(PageLookup lookup);

} // namespace qb
