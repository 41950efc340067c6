#include "maker/FindForm.h"

#include "common/app/Components.h"
#include "common/app/Messages.h"
#include "common/text/Consts.h"
#include "common/text/Format.h"
#include "maker/ProjectView.h"

#include <QBoxLayout>

namespace qb::maker {

TfrmFind::TfrmFind(QWidget* owner)
    : TDialogForm(
          {.Name = "frmFind",
           .ClientSize = {318, 124},
           .Flags = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint},
          owner),
      lblNotFind(AddHiddenLabel(this, "lblNotFind", "Can''t find \"%s\"")),
      lblCaption(AddHiddenLabel(this, "lblCaption", "Find File"))
{
    frmFind = this;
    QFrame* panel = AddPanel(this, "Panel1");
    QLabel* lblInfo = AddLabel(panel, "lblInfo", "File Name:");
    edtPageName = Add<QLineEdit>(panel, "edtPageName");
    chkPart = Add<QCheckBox>(panel, "chkPart", "Partial match");
    QPushButton* btnFind = AddButton(panel, "btnFind", "&Find", [this] { btnFindClick(); });
    btnFind->setDefault(true);
    btnNext = AddButton(panel, "btnNext", "&Find Next", [this] { btnNextClick(); });
    QPushButton* btnCancel = AddButton(panel, "btnCancel", "Cancel", [this] { hide(); });

    auto* name = new QHBoxLayout;
    name->addWidget(lblInfo);
    name->addWidget(edtPageName);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnFind, btnNext, btnCancel})
        buttons->addWidget(button);
    auto* lines = new QVBoxLayout(panel);
    lines->addLayout(name);
    lines->addWidget(chkPart);
    lines->addLayout(buttons);
    (new QVBoxLayout(this))->addWidget(panel);
}

void TfrmFind::FormShow()
{
    btnNext->setEnabled(false);
    edtPageName->clear();
    edtPageName->setFocus();
    setWindowTitle(lblCaption->text());
}

void TfrmFind::btnFindClick()
{
    findText_ = Trim(FromQString(edtPageName->text()));
    btnNext->setEnabled(FindFrom(0));
}

void TfrmFind::btnNextClick()
{
    const auto selected = ListView ? ListView->Selected() : std::nullopt;
    btnNext->setEnabled(FindFrom(selected ? *selected + 1 : 0));
}

bool TfrmFind::FindFrom(int start)
{
    if (!ListView)
        return false;

    ListView->clearSelection();
    const auto found = ListView->Project().FindCaption(findText_, start, chkPart->isChecked());
    if (found) {
        ListView->Select(*found);
        ListView->ScrollDownTo(*found);
    } else {
        ShowMessageBox(AppTitle, Format(CaptionOf(lblNotFind), findText_), BoxIcon::Warning);
    }

    // The selection shows best in the active window, and this one stays on top all the same.
    ListView->activateWindow();
    ListView->setFocus();
    return found.has_value();
}

} // namespace qb::maker
