// The five text sizes, in the Font Size submenu and in the tool button's popup.
#pragma once

class QMenu;

namespace qb::maker {

class TMyWebBrowser;

class FontMenus {
public:
    /// Fills both menus.
    FontMenus(QMenu& mmFont, QMenu& pmFont, TMyWebBrowser& web);
    FontMenus(const FontMenus&) = delete;
    FontMenus& operator=(const FontMenus&) = delete;

private:
    void Fill(QMenu& menu, const char* prefix);
    void Zoom(int level);

    QMenu& submenu_;
    QMenu& popup_;
    TMyWebBrowser& web_;
    int level_ = 2; // 0 is the smallest, 4 the largest
};

} // namespace qb::maker
