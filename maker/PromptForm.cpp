#include "maker/PromptForm.h"

#include "common/app/Components.h"

#include <QBoxLayout>

namespace qb::maker {

TPromptForm::TPromptForm(const FormDesign& form, const PromptDesign& prompt, QWidget* owner)
    : TDialogForm(form, owner)
{
    QFrame* panel = AddPanel(this, prompt.Panel);
    auto* lines = new QVBoxLayout(panel);
    lines->addWidget(AddLabel(panel, prompt.Label, prompt.Text));
    edit_ = Add<TBorderEdit>(panel, prompt.Edit);
    lines->addWidget(edit_);

    auto* buttons = new QBoxLayout(prompt.CancelFirst ? QBoxLayout::RightToLeft : QBoxLayout::LeftToRight);
    buttons->addStretch();
    buttons->addWidget(AddBitButton(this, "btnOk", BitButton::Ok, [this] { done(mrOk); }));
    buttons->addWidget(AddBitButton(this, "btnCancel", BitButton::Cancel, [this] { done(mrCancel); }));
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
}

void TPromptForm::FormShow()
{
    edit_->setFocus();
    edit_->selectAll();
}

} // namespace qb::maker
