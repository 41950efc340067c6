#include "common/app/NextForm.h"

#include "common/app/Components.h"
#include "common/app/Look.h"
#include "common/text/Consts.h"
#include "common/text/Format.h"

#include <QBoxLayout>
#include <QProgressBar>

namespace qb::maker {

TfrmNext::TfrmNext(QWidget* owner)
    : TDialogForm({"frmNext", {299, 46}, FormPosition::DesktopCenter, Qt::WindowStaysOnTopHint}, owner)
{
    frmNext = this;
    setWindowTitle(AppTitle);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);

    pbProg = Add<QProgressBar>(this, "pbProg");
    pbProg->setTextVisible(false);
    pbProg->setFixedHeight(17);
    pbProg->setValue(0);
    lblNext = AddHiddenLabel(this, "lblNext", "Extract %s");
    redraw_.setSingleShot(true);
    On(&redraw_, &QTimer::timeout, [this] { pbProg->setValue(steps_); });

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

// The bar paints each new value at once and waits for the display, which takes longer than reading a page.
void TfrmNext::Step()
{
    ++steps_;
    if (!redraw_.isActive())
        redraw_.start(std::chrono::milliseconds(40));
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
