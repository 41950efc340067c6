#include "common/app/PassForm.h"

#include "common/app/BorderEdit.h"
#include "common/app/Components.h"
#include "common/app/Look.h"
#include "common/app/Messages.h"
#include "common/text/Consts.h"
#include "common/text/Format.h"

#include <QCheckBox>
#include <QGridLayout>

namespace qb::maker {

TfrmPass::TfrmPass(QWidget* owner)
    : TDialogForm({"frmPass", {298, 128}, FormPosition::OwnerCenter, {}}, owner)
{
    frmPass = this;

    lblTitle = AddLabel(this, "lblTitle");
    QLabel* lblPass = AddLabel(this, "lblPass", "Password:");
    edtPass = Add<TBorderEdit>(this, "edtPass");
    MaskAsPassword(*edtPass);
    chkPass = Add<QCheckBox>(this, "chkPass", "Default Password");
    QPushButton* btnOk = AddButton(this, "btnOk", "Ok", [this] { btnOkClick(); });
    btnOk->setDefault(true); // which also gives it the Enter key of the edit
    QPushButton* btnCancel = AddButton(this, "btnCancel", "Cancel", [this] { btnCancelClick(); });

    lblCaption = AddHiddenLabel(this, "lblCaption", "Password Requirement!");
    lblInvaliPass = AddHiddenLabel(this, "lblInvaliPass", "Invalid password!");
    lblPage = AddHiddenLabel(this, "lblPage", "page");
    lblFile = AddHiddenLabel(this, "lblFile", "file");
    lblMsg = AddHiddenLabel(this, "lblMsg",
                            "This %s was protected by author!\r\nPlease input password to proceeding.");

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblTitle, 0, 0, 1, 3);
    grid->addWidget(lblPass, 1, 0);
    grid->addWidget(edtPass, 1, 1, 1, 2);
    grid->addWidget(chkPass, 2, 0, 1, 3);
    grid->addWidget(btnOk, 3, 1);
    grid->addWidget(btnCancel, 3, 2);
    grid->setColumnStretch(0, 1);

    SetMode(PasswordMode::File);
    StyleForm(this);
}

void TfrmPass::SetMode(PasswordMode mode)
{
    mode_ = mode;
    const QLabel* subject = mode == PasswordMode::Page ? lblPage : lblFile;
    lblTitle->setText(ToQString(Format(CaptionOf(lblMsg), CaptionOf(subject))));
}

void TfrmPass::FormShow()
{
    setWindowTitle(lblCaption->text());
    edtPass->setFocus();
    edtPass->selectAll();
}

void TfrmPass::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RefreshMode();
    TDialogForm::changeEvent(event);
}

void TfrmPass::btnOkClick()
{
    Password = Trim(FromQString(edtPass->text()));
    if (CheckPassword())
        done(chkPass->isChecked() ? mrYesToAll : mrYes);
    else
        ShowMessageBox(AppTitle, CaptionOf(lblInvaliPass), BoxIcon::Warning);
}

} // namespace qb::maker
