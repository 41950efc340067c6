// The X selection, which a middle click pastes into any program, kept clear of what may not be copied.
#pragma once

#include <QString>

#include <functional>

namespace qb {

/// Once for the process. `keeps` is asked about each text that this process has just made the selection; when
/// it answers true, the selection is given up before any program can have asked for it.
void GuardXSelection(std::function<bool(const QString& text)> keeps);

} // namespace qb
