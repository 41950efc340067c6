#include "maker/options/AboutPrevForm.h"

#include "common/app/Components.h"
#include "common/app/Look.h"
#include "common/package/Extra.h"
#include "maker/options/AboutText.h"
#include "platform/windows/qt/QtDrawing.h"

#include <QGridLayout>

namespace qb::maker {
namespace {

constexpr int BrowserIcon = 101;

constexpr FormDesign Design{
    "frmAPrev", {380, 105}, FormPosition::OwnerCenter, Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint};

} // namespace

TfrmAPrev::TfrmAPrev(QWidget* owner)
    : TDialogForm(Design, owner),
      lblTitle(AddHeading(this, "lblTitle", {}, 13)),
      lblInfo(AddLabel(this, "lblInfo")),
      lblURL(AddLinkLabel(this, "lblURL", {}))
{
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetFontHeight(*lblURL, 11);
    QPushButton* btnOk = AddButton(this, "btnOk", "Ok", [this] { done(mrOk); });
    btnOk->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(15, 12, 11, 10);
    grid->setHorizontalSpacing(13);
    grid->setVerticalSpacing(3);
    grid->addWidget(AddProgramIcon(this, "imgIcon", BrowserIcon), 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblInfo, 1, 1);
    grid->addWidget(lblURL, 2, 1, Qt::AlignLeft);
    grid->addWidget(btnOk, 0, 2, 2, 1, Qt::AlignTop);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);

    SetAboutText(ComposeAboutText(DesignedAboutMemo()));
    StyleForm(this);
}

void TfrmAPrev::SetAboutText(std::string_view text)
{
    const AboutLines lines = SplitAboutText(text);
    setWindowTitle(ToQString(lines.Title));
    lblTitle->setText(ToQString(lines.Title));
    lblURL->setText(ToQString(lines.Link));
    lblInfo->setText(ToQLines(lines.Body));
}

} // namespace qb::maker
