// The about box: the book's own title, link and notice beside the book's icon.
#pragma once

#include "common/text/Consts.h"
#include "viewer/framework/ZovCtrls/ZovCtrls.h"

namespace qb::viewer {

// Replaced by the book's, when it has an about text.
inline std::string AboutTitle = ViewerTitle;
inline std::string AboutLink = BuiltInHomeAddress;
inline std::string AboutText = "This book was made with Quillbinder.\r\n"
                               "It is a program that shows itself.\r\n"
                               "Its pages belong to their author.";

class TfrmAbout : public TForm {
public:
    explicit TfrmAbout(TWinControl* parent);

private:
    void LinkClick() const;

    TButton& btnOk_ = InsertControl<TButton>();
    TLabel& body_ = InsertControl<TLabel>();
    TPanel& link_ = InsertControl<TPanel>();
    TLabel& title_ = InsertControl<TLabel>();
    TIconPanel& icon_ = InsertControl<TIconPanel>();
};

inline TfrmAbout* frmAbout = nullptr;

} // namespace qb::viewer
