// The dialog in which the reader sets the pace of the auto-scroll.
#pragma once

#include "viewer/framework/ZovCtrls/ZovCtrls.h"

namespace qb::viewer {

class TfrmOption : public TForm {
public:
    explicit TfrmOption(TWinControl* parent);

    void Show() override;

    /// In whole seconds, whatever the label says.
    int Interval() const { return interval_ != 0 ? interval_ : 5; }
    /// In pixels.
    int Step() const { return step_ != 0 ? step_ : 20; }

    /// The reader has confirmed two good values.
    std::function<void()> OnApply;

private:
    void OkClick();
    void EditKeyPress(char& key);

    TLabel& lblInterval_ = InsertControl<TLabel>();
    TEdit& edtInterval_ = InsertControl<TEdit>();
    TLabel& lblStep_ = InsertControl<TLabel>();
    TEdit& edtStep_ = InsertControl<TEdit>();
    TButton& btnOk_ = InsertControl<TButton>();
    int interval_ = 0;
    int step_ = 0;
};

inline TfrmOption* frmOption = nullptr;

} // namespace qb::viewer
