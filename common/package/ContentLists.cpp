#include "common/package/ContentLists.h"

#include "common/text/HtmlPage.h"

#include <stdexcept>

namespace qb {

ContentLists::ContentLists(const TLZList& items) : items_(&items)
{
    std::uint32_t index = 0;
    for (const TLZItem& item : items) {
        if (HasHtmlExtension(item.Name))
            pages_.push_back(index);
        ++index;
    }
}

std::size_t ContentLists::Count(bool allFiles) const
{
    if (!items_)
        return 0;
    return allFiles ? static_cast<std::size_t>(items_->Count()) : pages_.size();
}

const TLZItem& ContentLists::Entry(bool allFiles, std::size_t index) const
{
    if (index >= Count(allFiles))
        throw std::out_of_range("No content list entry " + std::to_string(index));
    return *items_->GetItem(static_cast<int>(allFiles ? index : pages_[index]));
}

std::string_view ContentLists::Caption(bool allFiles, std::size_t index) const
{
    const TLZItem& entry = Entry(allFiles, index);
    return allFiles || entry.Title.empty() ? entry.Name : entry.Title;
}

int ContentLists::IndexOf(bool allFiles, std::string_view name) const
{
    for (std::size_t index = 0; index < Count(allFiles); ++index)
        if (Name(allFiles, index) == name)
            return static_cast<int>(index);
    return -1;
}

} // namespace qb
