// The directory of a book: one entry per stored file, in the order of the data blocks.
#pragma once

#include "common/package/Flags.h"
#include "common/package/MD5.h"
#include "platform/system/ByteReader.h"
#include "platform/system/ByteWriter.h"

#include <deque>
#include <memory>

namespace qb {

inline constexpr std::uint32_t EntryMagic = 0x012DFB18;

/// On disk it starts with `Magic`, and `NameLen` and `TitleLen` stand for the two texts, which follow it.
/// The texts belong to the list that holds the entry.
struct TLZItem {
    std::uint32_t StoredSize = 0;
    std::uint32_t OriginalSize = 0;
    EntryFlags Flags;
    std::uint32_t Crc = 0; // of the stored bytes
    MD5Digest PasswordDigest{};
    std::string_view Name; // relative to the project folder, with "/" as separator
    std::string_view Title;
};

/// A list that has been read points into the directory it was read from, which it keeps, so that a book of
/// many entries costs no allocation for each name and title. Moving a list keeps its entries' texts where
/// they are; a copy would have to point them anew, so there is none.
class TLZList {
public:
    TLZList() = default;
    TLZList(TLZList&&) noexcept = default;
    TLZList& operator=(TLZList&&) noexcept = default;

    /// A copy of `item`, whose name and title the list copies too.
    TLZItem& Add(TLZItem item);
    void Clear();
    int Count() const { return static_cast<int>(items_.size()); }
    /// Null when there is no such entry.
    const TLZItem* GetItem(int index) const;

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    /// Throws TooLargeForBook.
    void Write(ByteWriter& out) const;
    /// The entries that `in` reads next, whose texts stay where they are in `directory`, the bytes that `in`
    /// reads; the list holds on to them. Throws CorruptBook or EndOfData.
    static TLZList Read(ByteReader& in, std::uint32_t count, std::shared_ptr<const Bytes> directory);

private:
    std::vector<TLZItem> items_;
    std::shared_ptr<const Bytes> directory_;
    std::deque<std::string> texts_; // of added entries; a deque does not move them as it grows
};

} // namespace qb
