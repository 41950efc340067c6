#include "common/package/Bookmarks.h"

#include "common/text/IntTriple.h"
#include "platform/system/Environment.h"

#include <algorithm>

namespace qb {

ProfileFile BookmarkFile()
{
    return ProfileFile(UserDataFolder() + "QbkBookmark.ini");
}

BookmarkSlots::BookmarkSlots(Keeper keeper) : keeper_(keeper)
{
    Clear();
}

bool BookmarkSlots::AnyUsed() const
{
    return std::ranges::any_of(slots_, &BookmarkSlot::Used);
}

int BookmarkSlots::FirstFreeBookmark() const
{
    const auto free = std::ranges::find(slots_, false, &BookmarkSlot::Used);
    return free == slots_.end() ? 0 : static_cast<int>(free - slots_.begin());
}

int BookmarkSlots::Add(const BookmarkSlot& bookmark)
{
    const int slot = FirstFreeBookmark();
    slots_[static_cast<std::size_t>(slot)] = bookmark;
    return slot;
}

void BookmarkSlots::Clear()
{
    for (BookmarkSlot& slot : slots_) {
        slot.FileCount = -1;
        if (keeper_ == Keeper::Viewer)
            slot.EntryIndex = slot.ScrollTop = -1;
    }
}

void BookmarkSlots::Load(const ProfileFile& file, std::string_view section, int fileCount)
{
    Clear();
    const Profile profile = file.Read();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const std::string value = profile.ReadString(section, std::to_string(i));
        const auto numbers = keeper_ == Keeper::Viewer ? TextToIntTriple(value, -1) : TextToIntTriple(value);
        // Whatever is read replaces all three numbers, which would otherwise be those of the book before.
        const auto [count, index, top] = numbers.value_or(IntTriple{-1, -1, -1});
        slots_[i] = {count > fileCount ? -1 : count, index, top};
    }
}

void BookmarkSlots::Save(const ProfileFile& file, std::string_view section) const
{
    file.Update([&](Profile& profile) {
        profile.EraseSection(section);
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const auto [count, index, top] = slots_[i];
            profile.WriteString(section, std::to_string(i), IntTripleToText({count, index, top}));
        }
    });
}

} // namespace qb
