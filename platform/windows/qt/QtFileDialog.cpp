#include "platform/windows/qt/QtFileDialog.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace qb {

void FitFileColumns(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>("treeView");
    if (!view)
        return;
    QHeaderView& header = *view->header();
    header.setStretchLastSection(false);
    header.setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header.count(); ++column)
        header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

} // namespace qb
