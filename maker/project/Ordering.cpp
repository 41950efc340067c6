#include "maker/project/Ordering.h"

#include "platform/system/Text.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace qb::maker {
namespace {

Order Unchanged(int count)
{
    Order order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

/// Moves the selected rows towards `first`, by one place or all the way.
template <typename Iterator>
void MoveTowards(Iterator first, Iterator last, const Selection& selected, bool allTheWay)
{
    const auto isSelected = [&](int row) { return std::ranges::binary_search(selected, row); };
    if (allTheWay) {
        std::stable_partition(first, last, isSelected);
        return;
    }
    for (Iterator place = std::find_if_not(first, last, isSelected); place != last; ++place)
        if (isSelected(*place))
            std::iter_swap(place, place - 1);
}

/// Compares bytewise as the texts do in the user's locale, without regard to case.
std::string CollationKey(std::string_view text)
{
    const std::string folded = FoldCase(text);
    std::string key(std::strxfrm(nullptr, folded.c_str(), 0), '\0');
    std::strxfrm(key.data(), folded.c_str(), key.size() + 1);
    return key;
}

template <typename KeyOf>
Order SortedBy(const ProjectList& list, bool descending, KeyOf keyOf)
{
    Order order = Unchanged(list.ItemCount());
    std::vector<std::invoke_result_t<KeyOf, ProjectItem>> keys;
    keys.reserve(order.size());
    for (const int row : order)
        keys.push_back(keyOf(list[row]));
    std::ranges::stable_sort(
        order, [&](int a, int b) { return descending ? keys[b] < keys[a] : keys[a] < keys[b]; });
    return order;
}

} // namespace

Order OrderAfterMove(int count, const Selection& selected, MoveStep step)
{
    Order order = Unchanged(count);
    if (step == MoveStep::Up || step == MoveStep::Top)
        MoveTowards(order.begin(), order.end(), selected, step == MoveStep::Top);
    else
        MoveTowards(order.rbegin(), order.rend(), selected, step == MoveStep::Bottom);
    return order;
}

Order OrderAfterDrag(int count, int dragged, int target)
{
    Order order = Unchanged(count);
    order.erase(order.begin() + dragged);
    order.insert(order.begin() + target, dragged);
    return order;
}

void ProjectSorting::ClickColumn(int column)
{
    SortColumn = column;
    ColumnDescending.at(column) = !ColumnDescending.at(column);
}

Order ProjectSorting::OrderOf(const ProjectList& list) const
{
    const bool descending = ColumnDescending.at(SortColumn);
    switch (SortColumn) {
    case NameColumn:
        return SortedBy(list, descending, [](const ProjectItem& item) { return -item.ImageIndex; });
    case SizeColumn:
        return SortedBy(list, descending, [](const ProjectItem& item) { return item.Size; });
    case TitleColumn:
        return SortedBy(list, descending,
                        [](const ProjectItem& item) { return CollationKey(item.Entry.Title); });
    default:
        return SortedBy(list, descending,
                        [](const ProjectItem& item) { return CollationKey(item.Entry.FileName); });
    }
}

} // namespace qb::maker
