// The wrappers through which the book browser gives every command and address to its browser control.
#pragma once

#include "common/app/MyWebBrowser.h"

namespace qb::maker {

using BrowserCommand = std::function<void(TMyWebBrowser&)>;

/// A command that fails does nothing visible.
void WithHourglass(const BrowserCommand& command, TMyWebBrowser& browser);
void NavigateWithHourglass(TMyWebBrowser& browser, const std::string& address);

} // namespace qb::maker
