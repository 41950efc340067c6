#include "common/app/NextForm.h"

#include "common/app/Components.h"
#include "common/app/Look.h"
#include "common/text/Consts.h"
#include "common/text/Format.h"

#include <QBoxLayout>

namespace qb::maker {

TfrmNext::TfrmNext(QWidget* owner)
    : TDialogForm({"frmNext", {299, 46}, FormPosition::DesktopCenter, Qt::WindowStaysOnTopHint}, owner)
{
    frmNext = this;
    setWindowTitle(AppTitle);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);

    pbProg = Add<PacedProgressBar>(this, "pbProg");
    pbProg->setTextVisible(false);
    pbProg->setFixedHeight(17);
    pbProg->setValue(0);
    lblNext = AddHiddenLabel(this, "lblNext", "Extract %s");

    (new QVBoxLayout(this))->addWidget(pbProg);
    StyleForm(this);
}

void TfrmNext::SetMax(int count)
{
    pbProg->setMaximum(count);
}

void TfrmNext::SetItemName(std::string_view name)
{
    itemName_.Set(ToQString(Format(CaptionOf(lblNext), name)));
}

void TfrmNext::Step()
{
    pbProg->SetPosition(pbProg->Position() + 1);
}

bool TfrmNext::event(QEvent* event)
{
    if (event->type() == UM_STEP)
        Step();
    // Being always on top, it would cover the middle of a prompt or message that interrupts the work.
    else if (event->type() == QEvent::WindowBlocked)
        hide();
    else if (event->type() == QEvent::WindowUnblocked)
        show();
    return TDialogForm::event(event);
}

} // namespace qb::maker
