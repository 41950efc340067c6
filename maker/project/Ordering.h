// The ways to rearrange the project: moving a selection, dragging an item and sorting by a column.
#pragma once

#include "maker/project/ProjectList.h"

#include <array>

namespace qb::maker {

enum class MoveStep { Top = -2, Up = -1, Down = 1, Bottom = 2 };

/// The selected items keep their order, and so do the others. A block at the edge stays where it is.
Order OrderAfterMove(int count, const Selection& selected, MoveStep step);
/// An item dragged downwards lands after the target, one dragged upwards before it.
Order OrderAfterDrag(int count, int dragged, int target);

enum ProjectColumn { NameColumn, SizeColumn, TitleColumn, PathColumn, ColumnCount };

struct ProjectSorting {
    int SortColumn = NameColumn;
    std::array<bool, ColumnCount> ColumnDescending{};

    /// Makes it the sort column, and turns its direction round.
    void ClickColumn(int column);
    /// The "Name" column groups the files by type. Items that compare equal keep their order.
    Order OrderOf(const ProjectList& list) const;
};

} // namespace qb::maker
