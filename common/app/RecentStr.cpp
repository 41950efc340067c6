#include "common/app/RecentStr.h"

#include "common/app/Components.h"
#include "platform/system/Folder.h"
#include "platform/system/Path.h"

namespace qb::maker {
namespace {

constexpr int MaxFolders = 10;
constexpr const char* Section = "Recent";

} // namespace

TRecentStr::TRecentStr(const std::string& settingsFile, QMenu* menuItem) : menuItem_(menuItem)
{
    ini_.FileName = settingsFile;
    for (int index = 0; index < MaxFolders; ++index)
        AddFolder(ini_.ReadIndexed(Section, "", index));
}

TRecentStr::~TRecentStr()
{
    ini_.EraseSection(Section);
    for (const Entry& entry : entries_) {
        ini_.WriteNext(Section, "", entry.Folder);
        delete entry.Item;
    }
}

void TRecentStr::AddFolder(const std::string& folder)
{
    // A dropped folder comes with a trailing "/", a chosen one without.
    const auto isSame = [&](const Entry& entry) {
        return SameText(WithTrailingSlash(entry.Folder), WithTrailingSlash(folder));
    };
    if (!FolderExists(folder) || std::ranges::any_of(entries_, isSame))
        return;

    if (entries_.size() == MaxFolders) {
        delete entries_.front().Item;
        entries_.erase(entries_.begin());
    }

    QAction* item = nullptr;
    if (menuItem_) {
        // Without a name, so that language files leave it alone.
        item = menuItem_->addAction(ToLiteralCaption(folder));
        On(item, &QAction::triggered, [this, item] { MenuClick(item); });
    }
    entries_.push_back({folder, item});
}

void TRecentStr::MenuClick(const QAction* sender)
{
    const auto entry = std::ranges::find_if(entries_, [&](const Entry& e) { return e.Item == sender; });
    // A copy, since the handler may change the list.
    if (entry != entries_.end() && OnClick)
        OnClick(*this, std::string(entry->Folder));
}

} // namespace qb::maker
