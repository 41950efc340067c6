// The frame of the web control's small dialogs: rows of controls above a line of buttons.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace qb {

class WebDialog : public QDialog {
public:
    WebDialog(QWidget& owner, const QString& title, QDialogButtonBox::StandardButtons buttons);

    QFormLayout& Rows() { return *rows_; }
    QDialogButtonBox& Buttons() { return *buttons_; }

private:
    QFormLayout* rows_ = new QFormLayout;
    QDialogButtonBox* buttons_;
};

/// Returns at once, and the dialog deletes itself when it is closed. With no loop of its own running, its
/// owner can be destroyed at any time.
void ShowModal(QDialog* dialog);

} // namespace qb
