// The five text sizes, in the Font Size submenu and in the tool button's popup.
#pragma once

#include "platform/web/WebBrowser.h"

class QMenu;

namespace qb::maker {

class TMyWebBrowser;

class FontMenus {
public:
    /// Fills both menus.
    FontMenus(QMenu& mmFont, QMenu& pmFont, TMyWebBrowser& web);
    FontMenus(const FontMenus&) = delete;
    FontMenus& operator=(const FontMenus&) = delete;

    /// As a click on the submenu's item for the next size up or down, or for the middle size.
    void Step(OwnCommand command);

private:
    void Fill(QMenu& menu, const char* prefix);
    void Zoom(int level);

    QMenu& submenu_;
    QMenu& popup_;
    TMyWebBrowser& web_;
    static constexpr int MiddleLevel = 2;
    int level_ = MiddleLevel; // 0 is the smallest, 4 the largest
};

} // namespace qb::maker
