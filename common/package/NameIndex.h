// Finds a book's entry by its exact name. Built whenever a book opens, it takes a few bytes an entry and no
// allocation of its own for each, which in a book of many pages a table of strings would.
#pragma once

#include "common/package/Directory.h"

namespace qb {

class NameIndex {
public:
    NameIndex() = default;
    /// Of equal names, the first in the directory is found. `items` outlives the index and does not change.
    explicit NameIndex(const TLZList& items);

    /// The entry's index, or -1.
    int Find(std::string_view name) const;

private:
    struct Slot {
        std::uint32_t Hash = 0;
        std::int32_t Index = -1; // none
    };

    /// Where the name is, or the free slot where it would go.
    std::size_t Probe(std::string_view name, std::uint32_t hash) const;

    const TLZList* items_ = nullptr;
    std::vector<Slot> slots_; // open addressing; a power of two, at least twice the entries
};

} // namespace qb
