#include "maker/tools/UpdateForm.h"

#include "common/app/Components.h"
#include "common/app/Look.h"
#include "common/text/Consts.h"
#include "common/text/Format.h"
#include "common/text/Links.h"

#include <QGridLayout>

namespace qb::maker {
namespace {

constexpr int EditorIcon = 100;

/// 110 gives "V1.10".
std::string FormatVersion(int number)
{
    return 'V' + std::to_string(number).insert(1, ".");
}

} // namespace

TfrmUpdate::TfrmUpdate(QWidget* owner) : TDialogForm({"frmUpdate", {307, 135}}, owner)
{
    frmUpdate = this;

    lblInfo = AddLabel(this, "lblInfo");
    QLabel* imgIcon = AddProgramIcon(this, "imgIcon", EditorIcon);
    QFrame* bvl1 = AddBevel(this, "bvl1");
    QPushButton* btnOk = AddButton(this, "btnOk", "Ok", [this] { done(mrOk); });
    btnOk->setDefault(true);
    QPushButton* btnDown = AddButton(this, "btnDown", "Download", [this] { btnDownClick(); });

    lblMsg = AddHiddenLabel(this, "lblMsg",
                            "Your current version is %s.\r\n"
                            "There has a new version %s available on internet.\r\n"
                            "Shall we download now?");
    setWindowTitle(AddHiddenLabel(this, "lblUpdate", "Update available")->text());

    auto* message = new QHBoxLayout;
    message->setSpacing(14);
    message->addWidget(imgIcon);
    message->addWidget(lblInfo, 1);
    auto* grid = new QGridLayout(this);
    grid->addLayout(message, 0, 0, 1, 2);
    grid->addWidget(bvl1, 1, 0, 1, 2);
    grid->addWidget(btnDown, 2, 0, Qt::AlignLeft);
    grid->addWidget(btnOk, 2, 1, Qt::AlignRight);
    grid->setRowStretch(0, 1);

    StyleForm(this);
}

void TfrmUpdate::ShowVersions(int offered)
{
    lblInfo->setText(
        ToQString(Format(CaptionOf(lblMsg), FormatVersion(ProgramVersion), FormatVersion(offered))));
}

void TfrmUpdate::btnDownClick()
{
    OpenUrl(HomeAddress);
    done(mrCancel);
}

} // namespace qb::maker
