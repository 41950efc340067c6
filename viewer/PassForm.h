// The prompt for a book's or a page's password. Only the right one, or giving up, ends it.
#pragma once

#include "common/package/BookReader.h"
#include "viewer/framework/ZovCtrls/ZovCtrls.h"

namespace qb::viewer {

class TfrmPass : public TForm {
public:
    /// In place of mrOk when the password is to be tried on further pages.
    static constexpr int mrDefaultPassword = 8;

    explicit TfrmPass(TWinControl* parent);

    void SetMode(PasswordMode mode);
    void Show() override;

    MD5Digest ExpectedDigest{};
    /// Trimmed, as of the last OK.
    std::string Password;

private:
    bool CheckPassword() const { return MD5Match(Password, ExpectedDigest); }
    void OkClick();
    void EditKeyPress(char key);

    TLabel& lblTitle = InsertControl<TLabel>();
    TLabel& lblPass = InsertControl<TLabel>();
    TEdit& edtPass = InsertControl<TEdit>();
    TCheckBox& chkPass = InsertControl<TCheckBox>();
    TButton& btnOk = InsertControl<TButton>();
    TButton& btnCancel = InsertControl<TButton>();
};

} // namespace qb::viewer
