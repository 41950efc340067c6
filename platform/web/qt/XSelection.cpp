#include "platform/web/qt/XSelection.h"

#include "platform/windows/qt/QtApplication.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qb {

void GuardXSelection(std::function<bool(const QString& text)> keeps)
{
    QClipboard* const clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        return;
    // Called inside the call that set it, so before this process can answer any program's request for it.
    QObject::connect(clipboard, &QClipboard::selectionChanged, clipboard,
                     [clipboard, keeps = std::move(keeps)] {
                         bool kept = false;
                         if (clipboard->ownsSelection())
                             Guarded([&] { kept = keeps(clipboard->text(QClipboard::Selection)); });
                         if (kept)
                             clipboard->clear(QClipboard::Selection);
                     });
}

} // namespace qb
