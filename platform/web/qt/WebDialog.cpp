#include "platform/web/qt/WebDialog.h"

namespace qb {

WebDialog::WebDialog(QWidget& owner, const QString& title, QDialogButtonBox::StandardButtons buttons)
    : QDialog(&owner), buttons_(new QDialogButtonBox(buttons))
{
    setWindowTitle(title);
    auto* const column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setSpacing(12);
    rows_->setSpacing(6);
    column->addLayout(rows_);
    column->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ShowModal(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    dialog->show();
}

} // namespace qb
