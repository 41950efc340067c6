#include "common/app/AboutForm.h"

#include "common/app/Components.h"
#include "common/app/Look.h"
#include "common/text/Consts.h"

#include <QGridLayout>

namespace qb::maker {
namespace {

constexpr int EditorIcon = 100;

} // namespace

TfrmAbout::TfrmAbout(QWidget* owner) : TDialogForm({"frmAbout", {319, 179}}, owner)
{
    frmAbout = this;

    QLabel* lblTitle = AddHeading(this, "lblTitle", AppTitle, 13);
    setWindowTitle(lblTitle->text());
    QLabel* lblInfo =
        AddLabel(this, "lblInfo", "Binds web pages into one book.\nMaker, book browser and tools.");
    lblInfo->setWordWrap(true);
    QLabel* lblURL = AddLinkLabel(this, "lblURL", ToQString(HomeAddress));
    lblURL->setAlignment(Qt::AlignCenter);
    SetFontHeight(*lblURL, 11);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(15, 15, 11, 9);
    grid->setHorizontalSpacing(9);
    grid->setVerticalSpacing(5);
    grid->addWidget(AddProgramIcon(this, "imgIcon", EditorIcon), 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblInfo, 1, 1);
    grid->addWidget(AddLabel(this, "lbl", "Any suggestion to, please E-Mail to:"), 2, 1);
    grid->addWidget(lblURL, 3, 1, Qt::AlignHCenter);
    grid->addWidget(AddBevel(this, "bvl1"), 4, 1);
    QPushButton* btnOk = AddButton(this, "btnOk", "Ok", [this] { done(mrOk); });
    grid->addWidget(btnOk, 5, 1, Qt::AlignRight | Qt::AlignBottom);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);
    btnOk->setDefault(true);

    StyleForm(this);
}

} // namespace qb::maker
