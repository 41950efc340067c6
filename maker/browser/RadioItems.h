// Menus of which exactly one item is checked.
#pragma once

#include <QActionGroup>
#include <QMenu>

namespace qb::maker {

/// For all the items that the menu has by now.
inline void MakeRadioItems(QMenu& menu, int checked)
{
    auto* group = new QActionGroup(&menu);
    for (QAction* item : menu.actions())
        group->addAction(item)->setCheckable(true);
    group->actions().at(checked)->setChecked(true);
}

} // namespace qb::maker
