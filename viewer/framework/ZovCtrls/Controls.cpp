#include "viewer/framework/ZovCtrls/Controls.h"

#include "platform/windows/Controls.h"
#include "viewer/framework/ZovCtrls/Form.h"

#include <utility>

namespace qb::viewer {

TButton::TButton(TWinControl* parent) : TStdControl(parent, "BUTTON", {75, 25}) {}

std::unique_ptr<Window> TButton::NewWindow(const TCreateParams& params)
{
    return std::make_unique<NativeButton>(params, ButtonKind::Push);
}

Size TButton::SizeForCaption(int /*wrapWidth*/) const
{
    return NativeButton::SizeFor(ButtonKind::Push, Font, Caption());
}

void TButton::Click()
{
    TStdControl::Click();
    if (auto* form = dynamic_cast<TForm*>(&GetParentForm()))
        form->ModalResult = ModalResult;
}

TCheckBox::TCheckBox(TWinControl* parent) : TButton(parent)
{
    ModalResult = mrNone;
}

std::unique_ptr<Window> TCheckBox::NewWindow(const TCreateParams& params)
{
    auto box = std::make_unique<NativeButton>(params, ButtonKind::CheckBox);
    box->SetChecked(checked_);
    return box;
}

Size TCheckBox::SizeForCaption(int /*wrapWidth*/) const
{
    return NativeButton::SizeFor(ButtonKind::CheckBox, Font, Caption());
}

void TCheckBox::SetChecked(bool value)
{
    checked_ = value;
    if (auto* box = HandleAs<NativeButton>())
        box->SetChecked(value);
}

void TCheckBox::Click()
{
    SetChecked(!checked_);
    TButton::Click();
}

TEdit::TEdit(TWinControl* parent) : TStdControl(parent, "EDIT", {120, 22})
{
    AddStyle({WindowStyle::ClientEdge});
    SetCursor(TCursor::IBeam);
}

std::unique_ptr<Window> TEdit::NewWindow(const TCreateParams& params)
{
    return std::make_unique<NativeEdit>(params);
}

void TEdit::CreateHandle()
{
    TStdControl::CreateHandle();
    if (passwordChar_ != 0)
        HandleAs<NativeEdit>()->SetPasswordChar(passwordChar_);
}

std::string TEdit::GetText() const
{
    return Handle() ? HandleAs<NativeEdit>()->Text() : Caption();
}

void TEdit::SetPasswordChar(char value)
{
    if (std::exchange(passwordChar_, value) != value && Handle())
        HandleAs<NativeEdit>()->SetPasswordChar(value);
}

TLabel::TLabel(TWinControl* parent) : TStdControl(parent, "STATIC", {121, 16}) {}

std::unique_ptr<Window> TLabel::NewWindow(const TCreateParams& params)
{
    return std::make_unique<NativeStatic>(params);
}

void TLabel::WMPaint(TMessage& /*msg*/)
{
    PaintText(Caption(), GetClientRect(), Alignment);
}

} // namespace qb::viewer
