// The recent project folders: a list that lives in the settings file and shows itself in a menu.
#pragma once

#include "common/app/ZovIni.h"

#include <QMenu>
#include <QPointer>

namespace qb::maker {

class TRecentStr {
public:
    /// Loads the folders that still exist. There need not be a menu.
    TRecentStr(const std::string& settingsFile, QMenu* menuItem);
    /// Saves the list.
    ~TRecentStr();

    std::function<void(TRecentStr& sender, const std::string& folder)> OnClick;

    /// A folder that is listed already, in any letter case, keeps its place. The oldest of ten makes room.
    void AddFolder(const std::string& folder);

private:
    struct Entry {
        std::string Folder;
        QPointer<QAction> Item;
    };

    void MenuClick(const QAction* sender);

    TZovIni ini_{TZovIni::Values::Paths};
    QPointer<QMenu> menuItem_;
    std::vector<Entry> entries_; // oldest first
};

} // namespace qb::maker
