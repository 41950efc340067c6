#include "viewer/PassForm.h"

#include "common/text/Format.h"
#include "platform/system/Text.h"
#include "viewer/DialogLayout.h"

namespace qb::viewer {
namespace {

std::string PromptFor(PasswordMode mode)
{
    return Format("This %s has a password protection!\r\nPlease input password.",
                  mode == PasswordMode::Page ? "page" : "file");
}

} // namespace

TfrmPass::TfrmPass(TWinControl* parent) : TForm(parent)
{
    SetCaption("Password Requirement!");
    Owner = Application->MainForm();

    lblTitle.Font.Color = 0x0000FF;
    lblTitle.Font.Bold = true;
    // Measured with the longer of its two wordings.
    Place(lblTitle, PromptFor(PasswordMode::Page), {10, 5}, {270, 32});
    SetMode(PasswordMode::File);
    PlaceDialog(*this, {std::max(298, lblTitle.BoundsRect().Right + 10), 148},
                {WindowStyle::Caption, WindowStyle::SystemMenu});

    Place(lblPass, "Password:", {10, 50}, {120, lblPass.GetHeight()});
    edtPass.SetBounds(130, 46, 150, edtPass.GetHeight());
    edtPass.SetPasswordChar('*');
    edtPass.OnKeyPress = [this](TWinControl&, char key) { EditKeyPress(key); };
    Place(chkPass, "Default Password", {10, 70}, {270, chkPass.GetHeight()});

    const int buttonTop = GetHeight() - btnOk.GetHeight() - 15;
    Place(btnOk, "OK", {126, buttonTop});
    btnOk.OnClick = [this](TWinControl&) { OkClick(); };
    Place(btnCancel, "Cancel", {206, buttonTop});
    btnCancel.ModalResult = mrCancel;
}

void TfrmPass::SetMode(PasswordMode mode)
{
    lblTitle.SetCaption(PromptFor(mode));
}

void TfrmPass::Show()
{
    TForm::Show();
    edtPass.SetFocus();
}

void TfrmPass::OkClick()
{
    Password = Trim(edtPass.GetText());
    if (CheckPassword()) {
        btnOk.ModalResult = chkPass.Checked() ? mrDefaultPassword : mrOk;
        return;
    }
    btnOk.ModalResult = mrNone;
    AppMessageBox(this, "Invalid password!", BoxIcon::Warning);
    edtPass.SetFocus();
}

void TfrmPass::EditKeyPress(char key)
{
    if (key == '\r')
        btnOk.Perform(MessageId::LButtonUp);
}

} // namespace qb::viewer
