#include "maker/project/ProjectList.h"

#include "common/text/HtmlPage.h"
#include "platform/system/File.h"
#include "platform/system/Path.h"
#include "platform/system/Text.h"
#include "platform/windows/SystemIcons.h"

#include <algorithm>
#include <numeric>

namespace qb::maker {

std::string ProjectItem::Caption() const
{
    return FileNameOf(Entry.FileName);
}

std::uint64_t ProjectList::SumSizes() const
{
    return std::accumulate(items_.begin(), items_.end(), std::uint64_t{0},
                           [](std::uint64_t sum, const ProjectItem& item) { return sum + item.Size; });
}

std::vector<TLZFiledata> ProjectList::Entries() const
{
    std::vector<TLZFiledata> entries(items_.size());
    std::ranges::transform(items_, entries.begin(), &ProjectItem::Entry);
    return entries;
}

template <typename Predicate>
std::optional<int> ProjectList::FindFrom(int start, Predicate matches) const
{
    for (int row = start; row < ItemCount(); ++row)
        if (matches((*this)[row]))
            return row;
    return std::nullopt;
}

std::optional<int> ProjectList::HomeListItem() const
{
    return FindFrom(0, [](const ProjectItem& item) { return item.Entry.IsHome; });
}

std::string ProjectList::HomePage() const
{
    const auto home = HomeListItem();
    return home ? ItemPath(*home) : std::string();
}

std::optional<int> ProjectList::FindItemByPath(std::string_view path) const
{
    if (const auto exact = FindFrom(0, [&](const ProjectItem& item) { return item.Entry.FileName == path; }))
        return exact;
    return FindFrom(0, [&](const ProjectItem& item) { return SameText(item.Entry.FileName, path); });
}

std::optional<int> ProjectList::FindCaption(std::string_view text, int start, bool partial) const
{
    // An empty text would be the beginning of every caption.
    if (text.empty())
        return std::nullopt;
    return FindFrom(start, [&](const ProjectItem& item) {
        return partial ? StartsWithText(item.Caption(), text) : SameText(item.Caption(), text);
    });
}

void ProjectList::Remove(int first, int count)
{
    items_.erase(items_.begin() + first, items_.begin() + first + count);
}

void ProjectList::Rearrange(const Order& order)
{
    std::vector<ProjectItem> rearranged;
    rearranged.reserve(order.size());
    for (const int row : order)
        rearranged.push_back(std::move(At(row)));
    items_ = std::move(rearranged);
}

void ProjectList::SetHomePage(int row)
{
    if (const auto home = HomeListItem()) {
        ProjectItem& former = At(*home);
        former.Entry.IsHome = false;
        former.State = former.Entry.Limited ? StateImage::Limited : StateImage::Ordinary;
    }
    At(row).Entry.IsHome = true;
    At(row).State = StateImage::Home;
}

void ProjectList::SetPageLimit(int row, const std::string& password)
{
    ProjectItem& item = At(row);
    item.Entry.Limited = true;
    item.Entry.Password = password;
    item.State = StateImage::Limited;
}

void ProjectList::ClearPageLimit(int row)
{
    ProjectItem& item = At(row);
    item.Entry.Limited = false;
    item.State = item.Entry.IsHome ? StateImage::Home : StateImage::Ordinary;
}

bool ProjectList::Rename(int row, const std::string& caption)
{
    constexpr std::string_view NotInNames("/\\\0", 3);
    ProjectItem& item = At(row);
    TLZFiledata& entry = item.Entry;
    const std::string path = FolderOf(entry.FileName) + caption;
    if (caption.empty() || caption.find_first_of(NotInNames) != std::string::npos ||
        !FileExists(entry.FileName) || !RenameFile(entry.FileName, path))
        return false;

    entry.Name.replace(entry.Name.size() - item.Caption().size(), std::string::npos, caption);
    entry.FileName = path;
    entry.IsHtml = HasHtmlExtension(caption);
    item.ImageIndex = ShellIconIndex(caption);
    return true;
}

} // namespace qb::maker
