#include "common/package/ContentLists.h"

#include "common/text/HtmlPage.h"

namespace qb {

ContentLists::ContentLists(const TLZList& items)
{
    for (const TLZItem& item : items) {
        AllNames.push_back(item.Name);
        if (HasHtmlExtension(item.Name)) {
            HtmlNames.push_back(item.Name);
            HtmlTitles.push_back(item.Title);
        }
    }
}

const std::string& ContentLists::Caption(bool allFiles, std::size_t index) const
{
    return allFiles || HtmlTitles.at(index).empty() ? Names(allFiles).at(index) : HtmlTitles[index];
}

int ContentLists::IndexOf(bool allFiles, std::string_view name) const
{
    const auto& names = Names(allFiles);
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

} // namespace qb
