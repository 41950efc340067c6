// The controls of dialogs: button, check box, edit and label.
#pragma once

#include "viewer/framework/ZovCtrls/StdControl.h"

namespace qb::viewer {

/// Only a mouse release inside it clicks it: `Perform(MessageId::LButtonUp)` does so for a key.
class TButton : public TStdControl {
public:
    explicit TButton(TWinControl* parent);

    Size SizeForCaption(int wrapWidth = 0) const override;

    /// A click gives it to the form after OnClick, which may still change it.
    int ModalResult = mrOk;

protected:
    std::unique_ptr<Window> NewWindow(const TCreateParams& params) override;
    void Click() override;
};

class TCheckBox : public TButton {
public:
    explicit TCheckBox(TWinControl* parent);

    Size SizeForCaption(int wrapWidth = 0) const override;
    bool Checked() const { return checked_; }
    void SetChecked(bool value);

protected:
    std::unique_ptr<Window> NewWindow(const TCreateParams& params) override;
    void Click() override;

private:
    bool checked_ = false;
};

/// SetCaption sets its text, which may be of any length.
class TEdit : public TStdControl {
public:
    explicit TEdit(TWinControl* parent);

    std::string GetText() const;
    /// Shown in place of each character, unless it is 0.
    void SetPasswordChar(char value);

protected:
    std::unique_ptr<Window> NewWindow(const TCreateParams& params) override;
    void CreateHandle() override;

private:
    char passwordChar_ = 0;
};

class TLabel : public TStdControl {
public:
    explicit TLabel(TWinControl* parent);

    TextAlignment Alignment = TextAlignment::Left;

protected:
    std::unique_ptr<Window> NewWindow(const TCreateParams& params) override;
    void WMPaint(TMessage& msg) override;
};

} // namespace qb::viewer
