// The directory of a book: one entry per stored file, in the order of the data blocks.
#pragma once

#include "common/package/Flags.h"
#include "common/package/MD5.h"
#include "platform/system/ByteReader.h"
#include "platform/system/ByteWriter.h"

namespace qb {

inline constexpr std::uint32_t EntryMagic = 0x012DFB18;

/// On disk it starts with `Magic`, and `NameLen` and `TitleLen` stand for the two texts, which follow it.
struct TLZItem {
    std::uint32_t StoredSize = 0;
    std::uint32_t OriginalSize = 0;
    EntryFlags Flags;
    std::uint32_t Crc = 0; // of the stored bytes
    MD5Digest PasswordDigest{};
    std::string Name; // relative to the project folder, with "/" as separator
    std::string Title;
};

class TLZList {
public:
    TLZItem& Add() { return items_.emplace_back(); }
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    /// Null when there is no such entry.
    const TLZItem* GetItem(int index) const;

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    /// Throws TooLargeForBook.
    void Write(ByteWriter& out) const;
    /// Throws CorruptBook or EndOfData.
    static TLZList Read(ByteReader& in, std::uint32_t count);

private:
    std::vector<TLZItem> items_;
};

} // namespace qb
