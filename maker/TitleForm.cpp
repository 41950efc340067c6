#include "maker/TitleForm.h"

#include "common/app/Look.h"
#include "platform/windows/qt/QtText.h"

namespace qb::maker {

TfrmTitle::TfrmTitle(QWidget* owner)
    : TPromptForm({"frmTitle", {318, 132}, FormPosition::Designed},
                  {.Panel = "pnl1",
                   .Label = "lblTitle",
                   .Text = "The title for HTMLs will displayed at the content list of output\r\n"
                           "file.You can change it at here!",
                   .Edit = "edtTitle",
                   .CancelFirst = true},
                  owner)
{
    frmTitle = this;
    move(482, 367);
    StyleForm(this);
}

void TfrmTitle::SetTitleText(const std::string& title)
{
    offered_ = title;
    Edit().setText(ToQString(title));
}

std::string TfrmTitle::GetTitleText() const
{
    return Trim(Edit().text() == ToQString(offered_) ? offered_ : FromQString(Edit().text()));
}

} // namespace qb::maker
