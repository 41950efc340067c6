#include "maker/ProjectView.h"

#include "platform/windows/qt/QtApplication.h"

#include <QDropEvent>
#include <QHeaderView>

namespace qb::maker {

ProjectView::ProjectView(QWidget* owner) : QTreeView(owner), model_(new ProjectModel(this))
{
    setModel(model_);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setIconSize(ProjectModel::PictureSize);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(SelectedClicked);
    setDragDropMode(InternalMove);
    setDragDropOverwriteMode(true);

    constexpr int Widths[ColumnCount] = {170, 80, 185, 250};
    for (int column = 0; column < ColumnCount; ++column)
        setColumnWidth(column, Widths[column]);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        Guarded([&] {
            sorting_.ClickColumn(column);
            Sort();
        });
    });
}

Selection ProjectView::SelectedRows() const
{
    // From the ranges, since Qt's own list of the selected rows takes quadratic time.
    Selection rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); range.left() == NameColumn && row <= range.bottom(); ++row)
            rows.push_back(row);
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::optional<int> ProjectView::Selected() const
{
    const Selection rows = SelectedRows();
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

void ProjectView::Select(int row)
{
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(model_->index(row, NameColumn),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    setAutoScroll(true);
}

void ProjectView::InvertSelection()
{
    const QItemSelection all(model_->index(0, 0), model_->index(Project().ItemCount() - 1, ColumnCount - 1));
    selectionModel()->select(all, QItemSelectionModel::Toggle);
}

void ProjectView::ScrollDownTo(int row)
{
    if (row > indexAt({0, 0}).row())
        scrollTo(model_->index(row, NameColumn));
}

void ProjectView::Sort()
{
    model_->Rearrange(sorting_.OrderOf(Project()));
}

void ProjectView::MoveSelected(MoveStep step)
{
    const Selection rows = SelectedRows();
    if (rows.empty())
        return;
    const QPersistentModelIndex leader =
        model_->index(step < MoveStep{} ? rows.front() : rows.back(), NameColumn);
    model_->Rearrange(OrderAfterMove(Project().ItemCount(), rows, step));
    scrollTo(leader);
}

void ProjectView::EditCaption(int row)
{
    Select(row);
    scrollTo(currentIndex());
    edit(currentIndex());
}

void ProjectView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    if (selected.isEmpty() || !OnSelectItem)
        return;
    const int row = selected.contains(currentIndex()) ? currentIndex().row() : selected.last().bottom();
    Guarded([&] { OnSelectItem(row); });
}

void ProjectView::keyPressEvent(QKeyEvent* event)
{
    QTreeView::keyPressEvent(event);
    // Keys that an open editor has no use for arrive here too.
    if (OnKeyDown && state() != EditingState)
        Guarded([&] { OnKeyDown(event->key()); });
}

void ProjectView::dropEvent(QDropEvent* event)
{
    const auto dragged = Selected();
    const QModelIndex target = indexAt(event->position().toPoint());
    if (event->source() == this && dragged && target.isValid() && target.row() != *dragged) {
        const int row = target.row();
        model_->Rearrange(OrderAfterDrag(Project().ItemCount(), *dragged, row));
        selectionModel()->setCurrentIndex(model_->index(row, NameColumn), QItemSelectionModel::NoUpdate);
    }

    // The move is complete; Qt must not go on to remove the items that were dragged.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

} // namespace qb::maker
