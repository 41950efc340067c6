// The keys and the context menu's items by which the web control is asked for one of its own commands.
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
/// The command that an item of the engine's own context menu carries out, among those a host may refuse.
std::optional<OwnCommand> CommandOfAction(const QWebEnginePage& page, const QAction& action);

} // namespace qb
