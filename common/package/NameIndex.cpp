#include "common/package/NameIndex.h"

#include <bit>
#include <functional>

namespace qb {
namespace {

std::uint32_t HashOf(std::string_view name)
{
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(name));
}

} // namespace

NameIndex::NameIndex(const TLZList& items)
    : items_(&items), slots_(std::bit_ceil(2 * static_cast<std::size_t>(items.Count()) + 1))
{
    int index = 0;
    for (const TLZItem& item : items) {
        const std::uint32_t hash = HashOf(item.Name);
        Slot& slot = slots_[Probe(item.Name, hash)];
        if (slot.Index < 0)
            slot = {hash, index};
        ++index;
    }
}

std::size_t NameIndex::Probe(std::string_view name, std::uint32_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t place = hash & mask;; place = (place + 1) & mask) {
        const Slot& slot = slots_[place];
        if (slot.Index < 0 || (slot.Hash == hash && items_->GetItem(slot.Index)->Name == name))
            return place;
    }
}

int NameIndex::Find(std::string_view name) const
{
    if (slots_.empty())
        return -1;
    return slots_[Probe(name, HashOf(name))].Index;
}

} // namespace qb
