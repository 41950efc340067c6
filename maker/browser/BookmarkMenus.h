// The open book's bookmarks, and the two menus that offer them.
#pragma once

#include "common/package/Bookmarks.h"

#include <memory>
#include <optional>

class QMenu;

namespace qb::maker {

class TDecoder;
class TMyWebBrowser;

class BookmarkMenus {
public:
    /// Fills the submenu and the tool button's popup.
    BookmarkMenus(QMenu& mmBookmark, QMenu& pmBookmark, TMyWebBrowser& web);
    BookmarkMenus(const BookmarkMenus&) = delete;
    BookmarkMenus& operator=(const BookmarkMenus&) = delete;

    /// Reads the bookmarks of a book that has been opened.
    void Load(std::shared_ptr<const TDecoder> book);
    /// Writes them back, if there is a book, and empties the slots.
    void Unload();
    /// Finishes a jump that was waiting for its page.
    void PageCompleted();

private:
    void Fill(QMenu& menu, const char* addName, const char* clearName);
    void AddBookmark();
    void GotoBookmark(int slot);
    void ClearBookmarks();
    void UpdateBookmarkItems();

    std::array<QMenu*, 2> menus_;
    TMyWebBrowser& web_;
    std::shared_ptr<const TDecoder> book_;
    BookmarkSlots slots_{BookmarkSlots::Keeper::Maker};
    std::optional<int> pendingScroll_;
};

} // namespace qb::maker
