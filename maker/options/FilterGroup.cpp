#include "maker/options/FilterGroup.h"

#include "common/app/BorderEdit.h"
#include "maker/options/OptionPage.h"

#include <QListWidget>

namespace qb::maker {

FilterGroup::FilterGroup(QWidget* page, const FilterGroupDesign& design, std::vector<std::string> defaults)
    : QGroupBox(design.Caption, page),
      list_(Add<QListWidget>(this, design.List)),
      edit_(Add<TBorderEdit>(this, design.Edit))
{
    setObjectName(design.Group);
    QPushButton* add = AddButton(this, design.AddButton, "Add", [this] { AddClick(); });
    QPushButton* reset = AddButton(this, design.DefaultButton, "Default",
                                   [this, defaults = std::move(defaults)] { SetFilters(defaults); });
    delete_ = AddButton(this, design.DeleteButton, "Delete", [this] { DeleteClick(); });
    add->setEnabled(false);
    delete_->setEnabled(false);

    On(edit_, &QLineEdit::textChanged, [this, add] { add->setEnabled(!edit_->text().isEmpty()); });
    On(list_, &QListWidget::itemSelectionChanged, [this] { ListClick(); });
    On(list_, &QListWidget::itemClicked, [this] { ListClick(); });

    list_->setFixedWidth(120);
    list_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    auto* grid = new QGridLayout(this);
    grid->addWidget(list_, 0, 0, 4, 1);
    grid->addWidget(AddParagraph(this, design.HelpLabel, design.Help), 0, 1, 1, 3, Qt::AlignTop);
    grid->addWidget(AddLabel(this, design.EditLabel, "Edit filter:"), 1, 1, 1, 3);
    grid->addWidget(edit_, 2, 1, 1, 3);
    grid->addWidget(add, 3, 1);
    grid->addWidget(reset, 3, 2);
    grid->addWidget(delete_, 3, 3);
    grid->setRowStretch(0, 1);
}

std::vector<std::string> FilterGroup::Filters() const
{
    std::vector<std::string> filters;
    filters.reserve(list_->count());
    for (int row = 0; row < list_->count(); ++row)
        filters.push_back(FromQString(list_->item(row)->text()));
    return filters;
}

void FilterGroup::SetFilters(const std::vector<std::string>& filters)
{
    Select(-1);
    list_->clear();
    for (const std::string& filter : filters)
        list_->addItem(ToQString(filter));
}

void FilterGroup::ListClick()
{
    const int row = SelectedRow();
    if (row >= 0)
        edit_->setText(list_->item(row)->text());
    delete_->setEnabled(row >= 0);
}

void FilterGroup::AddClick()
{
    Select(-1);
    list_->addItem(edit_->text());
    list_->scrollToBottom();
}

void FilterGroup::DeleteClick()
{
    const int row = SelectedRow();
    {
        const QSignalBlocker quiet(list_);
        delete list_->takeItem(row);
    }
    Select(row);
}

int FilterGroup::SelectedRow() const
{
    return list_->row(list_->selectedItems().value(0));
}

void FilterGroup::Select(int row)
{
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    delete_->setEnabled(SelectedRow() >= 0);
}

} // namespace qb::maker
