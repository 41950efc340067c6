#include "maker/browser/Hourglass.h"

#include "common/app/Messages.h"

namespace qb::maker {

void WithHourglass(const BrowserCommand& command, TMyWebBrowser& browser)
{
    const BusyCursor hourglass;
    try {
        command(browser);
    } catch (const std::exception&) {
        // The page stays as it was, and that tells the user enough.
    }
}

void NavigateWithHourglass(TMyWebBrowser& browser, const std::string& address)
{
    WithHourglass([&](TMyWebBrowser& web) { web.NavigateWithMethod(address); }, browser);
}

} // namespace qb::maker
