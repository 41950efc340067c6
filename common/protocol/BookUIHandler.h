// What the book's switches let the browser controls of both programs do by themselves, and how they hand the
// commands that a page's input asks for to their window.
#pragma once

#include "common/package/Flags.h"
#include "platform/web/WebBrowser.h"

#include <functional>

namespace qb {

/// A browser control's host for everything but its context menu.
class BookUIHandler : public IDocHostUIHandler {
public:
    /// Of the book shown, if any.
    BookFlags Flags;
    /// For a key, a mouse button, the wheel, a pinch, the browser's own menu or a page's script that asks for
    /// a command which the book allows; `textSize` as in TranslateAccelerator. Setting the flag runs no
    /// command of the browser's own.
    std::function<void(OwnCommand command, int textSize, bool& handled)> OnAccelerator;

    HResult TranslateAccelerator(OwnCommand command, int textSize) override;
    OwnCommands Bans() override;
};

} // namespace qb
