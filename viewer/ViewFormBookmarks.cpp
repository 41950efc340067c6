// The main window's bookmarks: read once at the start, written once at the end.
#include "viewer/Commands.h"
#include "viewer/ViewForm.h"

#include <iomanip>
#include <sstream>

namespace qb::viewer {

void TfrmView::LoadBookmarks()
{
    // Copies of a book share their bookmarks, wherever they lie.
    std::ostringstream key;
    key << std::hex << std::uppercase << std::setfill('0') << std::setw(8) << decoder_.Header().TableCrc;
    bookKey_ = key.str();
    bookmarks_.Load(BookmarkFile(), bookKey_, switches_.FileCount);
}

void TfrmView::SaveBookmarks() const
{
    try {
        bookmarks_.Save(BookmarkFile(), bookKey_);
    } catch (const ProfileWriteError&) {
        // The window is gone, and with it any place to say so.
    }
}

void TfrmView::AddBookmark()
{
    const auto document = browser_->Document();
    const int index = EntryOfAddress(browser_->LocationURL(), Entries());
    // A damaged page closes the book a while before it closes the window.
    if (!decoder_.Opened() || !document || index < 0)
        return;
    bookmarks_.Add({switches_.FileCount, index, document->ScrollTop()});
    UpdateBookmarkItems();
}

void TfrmView::ClearBookmarks()
{
    bookmarks_.Clear();
    pendingScroll_.reset();
    UpdateBookmarkItems();
}

void TfrmView::GoToBookmark(int id)
{
    const BookmarkSlot& bookmark =
        bookmarks_[id - (id < pmFirstBookmark ? mmFirstBookmark : pmFirstBookmark)];
    const TLZItem* entry = decoder_.Items().GetItem(bookmark.EntryIndex);
    if (!decoder_.Opened() || !bookmark.Used() || !entry)
        return;
    pendingScroll_ = bookmark.ScrollTop;
    NavigateTo(AddressOfEntry(entry->Name));
}

void TfrmView::UpdateBookmarkItems() const
{
    for (const int id : {mmDeleteBookmarks, pmDeleteBookmarks})
        FindMenuItemById(id)->SetEnabled(bookmarks_.AnyUsed());
    for (const int first : {mmFirstBookmark, pmFirstBookmark})
        for (int slot = 0; slot < BookmarkSlots::Count; ++slot)
            FindMenuItemById(first + slot)->SetEnabled(bookmarks_[slot].Used());
}

} // namespace qb::viewer
