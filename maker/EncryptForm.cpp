#include "maker/EncryptForm.h"

#include "common/app/Components.h"
#include "common/app/Look.h"

namespace qb::maker {

TfrmEncrypt::TfrmEncrypt(QWidget* owner)
    : TPromptForm({"frmEncrypt", {296, 119}},
                  {"pnlSecurity", "lblText", "You can set a password to protect this page!", "edtPass"},
                  owner),
      lblPageLimitation(AddHiddenLabel(this, "lblPageLimitation", "Page Limitation"))
{
    frmEncrypt = this;
    MaskAsPassword(Edit());
    StyleForm(this);
}

std::string TfrmEncrypt::GetPassword() const
{
    return Trim(FromQString(Edit().text()));
}

void TfrmEncrypt::FormShow()
{
    TPromptForm::FormShow();
    setWindowTitle(lblPageLimitation->text());
}

} // namespace qb::maker
