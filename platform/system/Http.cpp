#include "platform/system/Http.h"

#include "platform/system/ScopeExit.h"
#include "platform/system/Text.h"

#include <memory>

#include <curl/curl.h>

namespace qb {
namespace {

constexpr std::string_view Scheme = "http://";
constexpr long TimeLimitSeconds = 30;
constexpr long MaxRedirections = 10;

template <typename Handle, auto Release>
using Owned = std::unique_ptr<Handle, std::integral_constant<decltype(Release), Release>>;
using HeaderList = Owned<curl_slist, curl_slist_free_all>;

/// Nothing for an address with another scheme, a port or a log-on in it.
std::optional<std::string> PlainAddress(std::string_view url)
{
    if (StartsWithText(url, Scheme))
        url.remove_prefix(Scheme.size());
    const std::string_view host = url.substr(0, url.find('/'));
    if (host.empty() || host.find_first_of(":@") != std::string_view::npos)
        return std::nullopt;
    return std::string(Scheme).append(url);
}

HeaderList HeadersOf(const HttpRequest& request)
{
    curl_slist* headers = curl_slist_append(nullptr, ("Accept: " + request.AcceptTypes).c_str());
    if (!request.UseCache)
        for (const char* header : {"Pragma: no-cache", "Cache-Control: no-cache"})
            headers = curl_slist_append(headers, header);
    return HeaderList(headers);
}

void Describe(CURL* transfer, const HttpRequest& request)
{
    const std::pair<CURLoption, const std::string&> texts[] = {{CURLOPT_USERAGENT, request.Agent},
                                                               {CURLOPT_REFERER, request.Referer},
                                                               {CURLOPT_USERNAME, request.UserName},
                                                               {CURLOPT_PASSWORD, request.Password},
                                                               {CURLOPT_POSTFIELDS, request.PostData}};
    for (const auto& [option, text] : texts)
        if (!text.empty())
            curl_easy_setopt(transfer, option, text.c_str());

    constexpr std::pair<CURLoption, long> Numbers[] = {
        {CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0},
        {CURLOPT_FOLLOWLOCATION, 1},
        {CURLOPT_MAXREDIRS, MaxRedirections},
        {CURLOPT_TIMEOUT, TimeLimitSeconds},
        {CURLOPT_NOSIGNAL, 1},
        {CURLOPT_QUICK_EXIT, 1}, // or a stop would wait for a name look-up to end
    };
    for (const auto& [option, number] : Numbers)
        curl_easy_setopt(transfer, option, number);
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
}

bool HasSuccessStatus(CURL* transfer)
{
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    return status / 100 == 2;
}

struct Delivery {
    CURL* Transfer;
    const HttpReceiver& Receive;
};

std::size_t Deliver(char* data, std::size_t /*one*/, std::size_t size, void* context) noexcept
{
    const auto& [transfer, receive] = *static_cast<const Delivery*>(context);
    curl_off_t length = -1;
    curl_easy_getinfo(transfer, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    const auto contentLength = length < 0 ? std::nullopt : std::optional<std::uint64_t>(length);
    try {
        if (HasSuccessStatus(transfer) && receive(AsBytes({data, size}), contentLength))
            return size;
    } catch (const std::exception&) {
        // It must not cross the library's frames; the exchange fails instead.
    }
    return CURL_WRITEFUNC_ERROR;
}

/// Through a multi handle, because that can be woken from another thread.
bool Perform(CURL* transfer, const std::stop_token& stop)
{
    const Owned<CURLM, curl_multi_cleanup> driver(curl_multi_init());
    if (curl_multi_add_handle(driver.get(), transfer) != CURLM_OK)
        return false;
    const ScopeExit remove([&] { curl_multi_remove_handle(driver.get(), transfer); });
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });

    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(driver.get(), &count) == CURLM_OK && count > 0)
        curl_multi_poll(driver.get(), nullptr, 0, TimeLimitSeconds * 1000, nullptr);
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &count);
    return outcome && outcome->data.result == CURLE_OK;
}

} // namespace

bool HttpFetch(const HttpRequest& request, const HttpReceiver& receive, const std::stop_token& stop)
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::optional<std::string> address = PlainAddress(request.URL);
    if (!ready || !address)
        return false;

    const HeaderList headers = HeadersOf(request);
    const Owned<CURL, curl_easy_cleanup> owner(curl_easy_init());
    CURL* transfer = owner.get();
    Delivery delivery{transfer, receive};

    Describe(transfer, request);
    curl_easy_setopt(transfer, CURLOPT_URL, address->c_str());
    curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Deliver);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &delivery);
    return Perform(transfer, stop) && HasSuccessStatus(transfer);
}

} // namespace qb
