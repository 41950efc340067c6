// Which commands of the book browser need a book, and which of them a book can forbid.
#pragma once

#include "common/package/Flags.h"

class QObject;

namespace qb::maker {

/// For the commands that need an open book. The File menu's three printing commands do not.
void EnableBookCommands(const QObject& form, bool enable);
/// Sets every command that a book can forbid, whatever an earlier book has left it at.
void ApplyPermissions(const QObject& form, BookFlags flags);

} // namespace qb::maker
