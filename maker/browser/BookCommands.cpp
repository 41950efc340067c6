#include "maker/browser/BookCommands.h"

#include <QObject>
#include <QVariant>

namespace qb::maker {
namespace {

// clang-format off
constexpr const char* NeedABook[] = {
    "mmClose",   "mmSaveAs",   "mmBack",  "mmForword",  "mmHomePage", "mmRefresh",
    "mmContent", "mmSelect",   "mmCopy",  "mmSearch",   "mmFullText", "mmFont",   "mmBookmark",
    "btnBack",   "btnForword", "btnHome", "btnRefresh", "btnFont",    "btnFind",  "btnPrint",
    "btnBookmark", "btnContent", "btnFindAll",
};

constexpr struct {
    const char* Command;
    BookFlag Ban;
} Permissions[] = {
    {"mmCopy",         BookFlag::DisableCopy},
    {"mmSearch",       BookFlag::DisableSearch},
    {"btnFind",        BookFlag::DisableSearch},
    {"mmFullText",     BookFlag::DisableSearch},
    {"btnFindAll",     BookFlag::DisableSearch},
    {"mmPrint",        BookFlag::DisablePrint},
    {"btnPrint",       BookFlag::DisablePrint},
    {"mmPrintPreview", BookFlag::DisablePrintPreview},
    {"mmPageSetup",    BookFlag::DisablePageSetup},
    {"mmSelect",       BookFlag::DisableSelect},
    {"mmFont",         BookFlag::DisableFont},
    {"btnFont",        BookFlag::DisableFont},
    {"mmSaveAs",       BookFlag::DisableSave},
    {"mmBookmark",     BookFlag::DisableBookMark},
    {"btnBookmark",    BookFlag::DisableBookMark},
};
// clang-format on

/// Menu items, submenus and buttons have no class in common, but they all have this property.
void SetEnabled(const QObject& form, const char* command, bool enabled)
{
    form.findChild<QObject*>(command)->setProperty("enabled", enabled);
}

} // namespace

void EnableBookCommands(const QObject& form, bool enable)
{
    for (const char* command : NeedABook)
        SetEnabled(form, command, enable);
}

void ApplyPermissions(const QObject& form, BookFlags flags)
{
    for (const auto& [command, ban] : Permissions)
        SetEnabled(form, command, !flags.Has(ban));
}

} // namespace qb::maker
