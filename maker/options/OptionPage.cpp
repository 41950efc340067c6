#include "maker/options/OptionPage.h"

namespace qb::maker {

OptionPage::OptionPage(QWidget* notebook, const char* name) : QFrame(notebook), column_(new QVBoxLayout(this))
{
    setObjectName(name);
    column_->setContentsMargins(14, 10, 14, 10);
    column_->setSpacing(6);
}

void OptionPage::Load(const OptionSettings& settings)
{
    for (const auto& [flag, box] : switches_)
        box->setChecked(settings.Book.Switches.Has(flag));
}

void OptionPage::Store(OptionSettings& settings) const
{
    for (const auto& [flag, box] : switches_)
        settings.Book.Switches.Set(flag, box->isChecked());
}

void OptionPage::AddTitle(const char* name, const char* caption)
{
    column_->addWidget(AddHeading(this, name, caption, 16));
}

QLabel* OptionPage::AddText(const char* name, const char* caption)
{
    QLabel* label = AddParagraph(this, name, caption);
    column_->addWidget(label);
    return label;
}

QCheckBox* OptionPage::AddSwitch(const SwitchBox& design, int indent)
{
    auto* box = Add<QCheckBox>(this, design.Name, design.Caption);
    switches_.emplace_back(design.Flag, box);
    AddRow({box}, indent);
    return box;
}

void OptionPage::AddRow(std::initializer_list<QWidget*> controls, int indent, QWidget* stretched)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(indent, 0, 0, 0);
    for (QWidget* control : controls)
        row->addWidget(control, control == stretched ? 1 : 0);
    if (!stretched)
        row->addStretch(1);
    column_->addLayout(row);
}

void OptionPage::AddGap()
{
    column_->addSpacing(12);
}

QLabel* AddParagraph(QWidget* parent, const char* name, const char* caption)
{
    QLabel* label = AddLabel(parent, name, caption);
    label->setWordWrap(true);
    return label;
}

QGroupBox* AddGroup(QWidget* parent, const char* name, const char* caption)
{
    auto* group = Add<QGroupBox>(parent, name);
    group->setTitle(caption);
    return group;
}

void EnableWhile(QWidget* control, QAbstractButton* button, bool checked)
{
    const auto apply = [=] { control->setEnabled(button->isChecked() == checked); };
    On(button, &QAbstractButton::toggled, apply);
    apply();
}

} // namespace qb::maker
