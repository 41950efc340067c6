#include "viewer/OptionForm.h"

#include "platform/system/Text.h"
#include "viewer/DialogLayout.h"
#include "viewer/Globals.h"

namespace qb::viewer {
namespace {

/// 0 for anything but a positive number.
int NumberIn(const TEdit& edit)
{
    return std::max(0, ParseInteger(edit.GetText()).value_or(0));
}

} // namespace

TfrmOption::TfrmOption(TWinControl* parent) : TForm(parent)
{
    SetCaption(ViewStrings[vsScrollCaption]);
    Owner = Application->MainForm();

    Place(lblInterval_, ViewStrings[vsScrollInterval], {10, 12}, {210, lblInterval_.GetHeight()});
    Place(lblStep_, ViewStrings[vsScrollStep], {10, 42}, {190, lblStep_.GetHeight()});

    const int editLeft = std::max(lblInterval_.BoundsRect().Right, lblStep_.BoundsRect().Right);
    const auto placeEdit = [&](TEdit& edit, int top, int value) {
        edit.SetBounds(editLeft, top, 50, edit.GetHeight());
        edit.SetCaption(std::to_string(value));
        edit.OnKeyPress = [this](TWinControl&, char& key) { EditKeyPress(key); };
    };
    placeEdit(edtInterval_, 10, Interval());
    placeEdit(edtStep_, 40, Step());
    PlaceDialog(*this, {editLeft + 65, 115},
                {WindowStyle::Caption, WindowStyle::SystemMenu, WindowStyle::TopMost});

    Place(btnOk_, ViewStrings[vsOk]);
    btnOk_.SetLeft((GetWidth() - btnOk_.GetWidth()) / 2);
    btnOk_.SetTop(GetHeight() - btnOk_.GetHeight() - 15);
    btnOk_.OnClick = [this](TWinControl&) { OkClick(); };
}

void TfrmOption::Show()
{
    TForm::Show();
    edtInterval_.SetFocus();
}

void TfrmOption::EditKeyPress(char& key)
{
    if (key == '\r')
        btnOk_.Perform(MessageId::LButtonUp);
    else if (key != '\b' && (key < '0' || key > '9'))
        key = 0;
}

void TfrmOption::OkClick()
{
    interval_ = NumberIn(edtInterval_);
    step_ = NumberIn(edtStep_);
    if (interval_ == 0 || step_ == 0) {
        ShowAppMessage(ViewStrings[vsInvalidDigit], BoxIcon::Error);
        edtInterval_.SetFocus();
        return;
    }
    Fire(OnApply);
    Hide();
}

} // namespace qb::viewer
