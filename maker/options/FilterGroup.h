// A list of file extensions with the controls that edit it.
#pragma once

#include <QGroupBox>

#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace qb::maker {

/// The texts of a group, and the names of its components.
struct FilterGroupDesign {
    const char* Caption;
    const char* Help;
    const char *Group, *HelpLabel, *List, *EditLabel, *Edit, *AddButton, *DefaultButton, *DeleteButton;
};

class FilterGroup : public QGroupBox {
public:
    FilterGroup(QWidget* page, const FilterGroupDesign& design, std::vector<std::string> defaults);

    std::vector<std::string> Filters() const;
    void SetFilters(const std::vector<std::string>& filters);

private:
    void ListClick();
    void AddClick();
    void DeleteClick();
    /// -1 when no entry is selected.
    int SelectedRow() const;
    /// Unlike a click, this leaves the edit alone.
    void Select(int row);

    QListWidget* list_;
    QLineEdit* edit_;
    QPushButton* delete_;
};

} // namespace qb::maker
