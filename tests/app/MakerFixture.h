// What every window of the maker needs around it: the application object and a program folder of its own.
#pragma once

#include "common/app/Zov.h"
#include "common/text/Consts.h"
#include "tests/support/Files.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"

#include <QScopedValueRollback>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace qb::test {

using Texts = std::vector<std::string>;

class MakerFixture : public testing::Test {
    /// A new one for each test, since a test may end it.
    struct Application {
        Application() { NeedQtApplication(); }
        ~Application() { EndQtApplication(); }
    } application_;
    QScopedValueRollback<decltype(maker::Strings)> strings_{maker::Strings};
    QScopedValueRollback<ViewStringTable> viewStrings_{maker::ViewStrings};
    QScopedValueRollback<std::string> homeAddress_{maker::HomeAddress};

protected:
    TempFolder folder;
    maker::ZovUnit unit{folder / "program/quillbinder"};
    ModalUser user;
};

/// Each row with bars between its cells.
inline Texts RowsOf(const QObject& form, const char* listName)
{
    const QAbstractItemModel& list = *Find<QTreeView>(form, listName).model();
    Texts rows;
    for (int row = 0; row < list.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list.columnCount(); ++column)
            cells << list.index(row, column).data().toString();
        rows.push_back(FromQString(cells.join('|')));
    }
    return rows;
}

} // namespace qb::test
