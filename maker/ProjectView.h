// The main window's list: shows the project, keeps the selection, and sorts and drags its items.
#pragma once

#include "maker/ProjectModel.h"

#include <QTreeView>

namespace qb::maker {

class ProjectView : public QTreeView {
public:
    explicit ProjectView(QWidget* owner);

    /// Of several items that become selected at once, only one is reported.
    std::function<void(int row)> OnSelectItem;
    /// After the list's own answer to the key.
    std::function<void(int key)> OnKeyDown;

    ProjectModel& Model() const { return *model_; }
    const ProjectList& Project() const { return model_->Project(); }

    Selection SelectedRows() const;
    /// The first of the selected items.
    std::optional<int> Selected() const;
    /// Makes it the only selected item, without scrolling.
    void Select(int row);
    void InvertSelection();
    /// Scrolls down to an item that lies below the visible ones, but never up.
    void ScrollDownTo(int row);

    /// By the column and in the direction last chosen in the header.
    void Sort();
    void MoveSelected(MoveStep step);
    void EditCaption(int row);

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    ProjectModel* model_;
    ProjectSorting sorting_;
};

} // namespace qb::maker
