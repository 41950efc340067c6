// The ten bookmarks of a book, and the file in which the maker and all executable books keep them.
#pragma once

#include "platform/system/Profile.h"

#include <array>

namespace qb {

struct BookmarkSlot {
    std::int32_t FileCount = -1; // of the book when the bookmark was taken; -1 in an empty slot
    std::int32_t EntryIndex = 0;
    std::int32_t ScrollTop = 0;

    bool Used() const { return FileCount != -1; }
};

/// "QbkBookmark.ini" in the user's data folder: a section per book.
ProfileFile BookmarkFile();

class BookmarkSlots {
public:
    static constexpr int Count = 10;

    /// The maker empties a slot by its first number alone, and reads a value with a bad number as -1 in all
    /// three. The viewer empties all three numbers, and reads a bad one as -1.
    enum class Keeper { Maker, Viewer };

    explicit BookmarkSlots(Keeper keeper);

    const BookmarkSlot& operator[](int slot) const { return slots_.at(static_cast<std::size_t>(slot)); }
    bool AnyUsed() const;
    /// The lowest empty slot; 0 when all are used.
    int FirstFreeBookmark() const;

    /// Into FirstFreeBookmark, which is returned.
    int Add(const BookmarkSlot& bookmark);
    void Clear();

    /// A bookmark taken from a book of more than `fileCount` entries is dropped.
    void Load(const ProfileFile& file, std::string_view section, int fileCount);
    /// Other books' sections stay as they are. Throws ProfileWriteError.
    void Save(const ProfileFile& file, std::string_view section) const;

private:
    Keeper keeper_;
    std::array<BookmarkSlot, Count> slots_;
};

} // namespace qb
