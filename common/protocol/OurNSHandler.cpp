#include "common/protocol/OurNSHandler.h"

#include "common/protocol/Address.h"
#include "common/protocol/Protocol.h"
#include "platform/system/Path.h"
#include "platform/system/Resources.h"
#include "platform/system/Text.h"

#include <algorithm>

namespace qb {
namespace {

constexpr std::string_view ApologyPage =
    R"(<html><center><p><font face="Arial" style="font-weight: 700" size="7" color="#FF0000">I am sorry!)"
    R"(</font></p><p><font face="Arial" style="font-size: 15pt">The page you are looking for is unavailable.)"
    R"(</font></p></center></html>)";
static_assert(ApologyPage.size() == 225);

SharedBytes BookPage(const std::string& path)
{
    return Protocol ? Protocol->GetData(path) : nullptr;
}

SharedBytes ResourcePage(std::string_view path)
{
    // A link to "#" within a welcome page must not keep it from being refreshed.
    const std::string name = ReplaceAll(path.substr(0, path.find_first_of("?#")), ".", "_");
    const Resource* const resource = ThisModule().Find(ResourceType::RcData, name);
    return resource ? std::make_shared<const Bytes>(ToBytes(resource->Data)) : nullptr;
}

} // namespace

SharedBytes MakerPages(const std::string& address)
{
    if (IsResourceAddress(address))
        return ResourcePage(address.substr(ResourcePrefix.size()));
    return IsBookAddress(address) ? BookPage(address.substr(BookPrefix.size())) : nullptr;
}

SharedBytes ViewerPages(const std::string& address)
{
    if (!IsBookAddress(address))
        return nullptr;
    SharedBytes page = BookPage(WithForwardSlashes(address.substr(BookPrefix.size())));
    return page ? page : std::make_shared<const Bytes>(ToBytes(ApologyPage));
}

HResult TOurNSHandler::Start(const std::string& address, IInternetProtocolSink& sink)
{
    bytesRead_ = 0;
    if (!LowerAscii(address).starts_with(ZovScheme) || !LoadData(address))
        return HResult::UseDefaultProtocolHandler;
    sink.ReportData(FirstData | LastData | DataFullyAvailable, pageData_->size(), pageData_->size());
    sink.ReportResult(HResult::Ok);
    return HResult::Ok;
}

bool TOurNSHandler::LoadData(const std::string& address)
{
    pageData_ = lookup_(address);
    if (pageData_ && pageData_->empty())
        pageData_.reset();
    return pageData_ != nullptr;
}

HResult TOurNSHandler::Read(std::span<std::uint8_t> buffer, std::size_t& bytesRead)
{
    const ByteSpan page = pageData_ ? ByteSpan(*pageData_) : ByteSpan();
    const ByteSpan rest = page.subspan(bytesRead_);
    bytesRead = std::min(buffer.size(), rest.size());
    std::ranges::copy(rest.first(bytesRead), buffer.begin());
    bytesRead_ += bytesRead;
    return bytesRead_ == page.size() ? HResult::False : HResult::Pending;
}

HResult TOurNSHandler::Terminate()
{
    pageData_.reset();
    bytesRead_ = 0;
    return HResult::Ok;
}

ComClass OurNSHandlerClass(PageLookup lookup)
{
    return {OurNSHandlerId, "OurNSHandler", [lookup] { return std::make_unique<TOurNSHandler>(lookup); }};
}

} // namespace qb
