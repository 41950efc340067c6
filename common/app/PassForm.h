// The prompt for the password of a book or a page. Only the right password or Cancel ends it.
#pragma once

#include "common/app/Form.h"
#include "common/package/BookReader.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace qb::maker {

/// ShowModal gives mrYes, or mrYesToAll with "Default Password" ticked, and mrNo for Cancel.
class TfrmPass : public TDialogForm {
public:
    explicit TfrmPass(QWidget* owner);

    /// Set before each showing.
    MD5Digest ExpectedDigest{};
    /// What was typed, trimmed, as of the last Ok.
    std::string Password;

    void SetMode(PasswordMode mode);
    void reject() override { btnCancelClick(); }

protected:
    void FormShow() override;
    void changeEvent(QEvent* event) override;

private:
    void RefreshMode() { SetMode(mode_); }
    bool CheckPassword() const { return MD5Match(Password, ExpectedDigest); }
    void btnOkClick();
    void btnCancelClick() { done(mrNo); }

    PasswordMode mode_ = PasswordMode::File;

    QLabel* lblTitle;
    QLineEdit* edtPass;
    QCheckBox* chkPass;
    QLabel* lblCaption;
    QLabel* lblInvaliPass;
    QLabel* lblPage;
    QLabel* lblFile;
    QLabel* lblMsg;
};

inline QPointer<TfrmPass> frmPass;

} // namespace qb::maker
