// The keys, mouse buttons and context menu items by which the web control is asked for one of its own
// commands.
#pragma once

#include "platform/web/WebBrowser.h"

#include <QWebEnginePage>

class QKeyEvent;

namespace qb {

struct OwnKey {
    OwnCommand Command;
    /// The engine carries it out by itself, unless the host takes it or the book forbids it.
    bool EngineEdits = false;
    /// A field that takes text uses the key itself.
    bool Typing = false;
};

std::optional<OwnKey> OwnKeyOf(const QKeyEvent& key);
std::optional<OwnCommand> OwnCommandOfButton(Qt::MouseButton button);

struct OwnItem {
    OwnCommand Command;
    /// The item runs the command as a key does, through the host, rather than the engine's own action.
    bool Hosted = false;
};

/// For an item of the engine's own context menu that a host may refuse.
std::optional<OwnItem> OwnItemOf(const QWebEnginePage& page, const QAction& action);

/// Such a command runs after the input that asked for it: the dialog's loop would otherwise run while the
/// engine is at that input. The others run at once, inside it.
bool OpensDialog(OwnCommand command);

} // namespace qb
