#include "maker/options/InputPage.h"

#include "maker/options/FilterGroup.h"

namespace qb::maker {
namespace {

constexpr FilterGroupDesign IncludeGroup{
    .Caption = "Including Filters",
    .Help = "Files of these types are taken into the project. \"*.*\" stands for all files.",
    .Group = "grpInput",
    .HelpLabel = "lblFilters",
    .List = "lstFilter",
    .EditLabel = "lblEdFilters",
    .Edit = "edtFilter",
    .AddButton = "btnAdd",
    .DefaultButton = "btnDefault",
    .DeleteButton = "btnDelete",
};

constexpr FilterGroupDesign ExcludeGroup{
    .Caption = "Excluding Filters",
    .Help = "Files of these types are left out of the project.",
    .Group = "grpExFilter",
    .HelpLabel = "Label1",
    .List = "lstExFilter",
    .EditLabel = "Label2",
    .Edit = "edtExFilter",
    .AddButton = "btnExAdd",
    .DefaultButton = "btnExDefault",
    .DeleteButton = "btnExDelete",
};

} // namespace

InputPage::InputPage(QWidget* notebook)
    : OptionPage(notebook, "pnlInput"),
      grpInput(new FilterGroup(this, IncludeGroup, BookOptions().IncludeFilters)),
      grpExFilter(new FilterGroup(this, ExcludeGroup, BookOptions().ExcludeFilters)),
      chkSubFolder(Add<QCheckBox>(this, "chkSubFolder", "Search subfolders"))
{
    column_->addWidget(grpInput, 1);
    column_->addWidget(grpExFilter, 1);
    AddText("lblSubFolder", "With this box checked, the files in all subfolders are taken too.");
    AddRow({chkSubFolder});
}

void InputPage::Load(const OptionSettings& settings)
{
    grpInput->SetFilters(settings.Book.IncludeFilters);
    grpExFilter->SetFilters(settings.Book.ExcludeFilters);
    chkSubFolder->setChecked(settings.Book.SearchSubFolder);
}

void InputPage::Store(OptionSettings& settings) const
{
    settings.Book.IncludeFilters = grpInput->Filters();
    settings.Book.ExcludeFilters = grpExFilter->Filters();
    settings.Book.SearchSubFolder = chkSubFolder->isChecked();
}

} // namespace qb::maker
