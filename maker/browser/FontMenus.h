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

    /// As a click on the submenu's item for a size, from 0, the smallest, to 4.
    void Choose(int level);

private:
    void Fill(QMenu& menu, const char* prefix);
    void Zoom(int level);

    QMenu& submenu_;
    QMenu& popup_;
    TMyWebBrowser& web_; // whose text size the menus show
};

} // namespace qb::maker
