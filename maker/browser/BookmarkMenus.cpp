#include "maker/browser/BookmarkMenus.h"

#include "common/app/Components.h"
#include "common/app/Decoder.h"
#include "common/app/Messages.h"
#include "common/protocol/Address.h"
#include "common/text/Format.h"
#include "maker/browser/Hourglass.h"

namespace qb::maker {
namespace {

// Positions in both menus.
constexpr int ClearItem = 1;
constexpr int FirstSlotItem = 3;

/// Stored for a page that is to be shown at its top.
constexpr int NoScrollTop = -1;

/// The book's section of the bookmark file.
std::string BookKey(const TDecoder& book)
{
    return StringDigestText(book.FileName);
}

} // namespace

BookmarkMenus::BookmarkMenus(QMenu& mmBookmark, QMenu& pmBookmark, TMyWebBrowser& web)
    : menus_{&mmBookmark, &pmBookmark}, web_(web)
{
    Fill(mmBookmark, "mmAddBookmarks", "mmDeleteBookmarks");
    Fill(pmBookmark, "pmAddToBookmarks", "pmDeleteBookmarks");
}

void BookmarkMenus::Fill(QMenu& menu, const char* addName, const char* clearName)
{
    AddMenuItem(&menu, addName, "&Add To Bookmarks", [this] { AddBookmark(); });
    AddMenuItem(&menu, clearName, "Clear Bookmarks", [this] { ClearBookmarks(); });
    menu.addSeparator();
    for (int slot = 0; slot < BookmarkSlots::Count; ++slot) {
        const std::string name = FromQString(menu.objectName()) + std::to_string(slot + 1);
        AddMenuItem(&menu, name.c_str(), ToQString(Format("Bookmark(&%d)", slot)),
                    [this, slot] { GotoBookmark(slot); });
    }
}

void BookmarkMenus::Load(std::shared_ptr<const TDecoder> book)
{
    book_ = std::move(book);
    slots_.Load(BookmarkFile(), BookKey(*book_), book_->Items().Count());
    UpdateBookmarkItems();
}

void BookmarkMenus::Unload()
{
    try {
        if (const auto book = std::exchange(book_, nullptr))
            slots_.Save(BookmarkFile(), BookKey(*book));
    } catch (const ProfileWriteError& error) {
        // The book closes all the same.
        ShowException(error);
    }
    ClearBookmarks();
}

void BookmarkMenus::AddBookmark()
{
    const auto document = web_.Document();
    if (!document || !book_)
        return;
    const int index =
        EntryOfAddress(web_.LocationURL(), [this](const std::string& name) { return book_->IndexOf(name); });
    if (index < 0)
        return;
    slots_.Add({book_->Items().Count(), index, document->ScrollTop()});
    UpdateBookmarkItems();
}

void BookmarkMenus::GotoBookmark(int slot)
{
    const BookmarkSlot& bookmark = slots_[slot];
    const TLZItem* entry = book_ && bookmark.Used() ? book_->Items().GetItem(bookmark.EntryIndex) : nullptr;
    if (!entry)
        return;
    pendingScroll_ = bookmark.ScrollTop;
    NavigateWithHourglass(web_, AddressOfEntry(entry->Name));
}

void BookmarkMenus::PageCompleted()
{
    const int top = std::exchange(pendingScroll_, std::nullopt).value_or(NoScrollTop);
    if (const auto document = web_.Document(); document && top != NoScrollTop)
        document->SetScrollTop(top);
}

void BookmarkMenus::ClearBookmarks()
{
    slots_.Clear();
    pendingScroll_.reset();
    UpdateBookmarkItems();
}

void BookmarkMenus::UpdateBookmarkItems()
{
    for (const QMenu* menu : menus_) {
        const QList<QAction*> items = menu->actions();
        items[ClearItem]->setEnabled(slots_.AnyUsed());
        for (int slot = 0; slot < BookmarkSlots::Count; ++slot)
            items[FirstSlotItem + slot]->setEnabled(slots_[slot].Used());
    }
}

} // namespace qb::maker
