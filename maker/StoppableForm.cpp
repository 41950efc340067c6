#include "maker/StoppableForm.h"

#include "common/app/Components.h"

namespace qb::maker {

TStoppableForm::TStoppableForm(const char* name, QSize clientSize, FormPosition position, QWidget* owner)
    : TDialogForm({name, clientSize, position, Qt::WindowStaysOnTopHint}, owner),
      pnl1(AddPanel(this, "pnl1")),
      lines_(new QGridLayout(pnl1))
{
    lines_->setColumnStretch(1, 1);
    QPushButton* btnStop = AddBitButton(this, "btnStop", BitButton::Cancel, [this] { btnStopClick(); });
    btnStop->setText("Stop");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnl1);
    layout->addWidget(btnStop, 0, Qt::AlignHCenter);
}

QLabel* TStoppableForm::AddReading(const char* captionName, const char* caption, const char* valueName,
                                   const char* value)
{
    const int line = lines_->count() / 2;
    QLabel* reading = AddLabel(pnl1, valueName, value);
    reading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lines_->addWidget(AddLabel(pnl1, captionName, caption), line, 0);
    lines_->addWidget(reading, line, 1);
    return reading;
}

QProgressBar* TStoppableForm::AddProgressBar(const char* name)
{
    auto* bar = Add<QProgressBar>(pnl1, name);
    bar->setTextVisible(false);
    bar->setValue(0);
    lines_->addWidget(bar, lines_->rowCount(), 0, 1, 2);
    return bar;
}

} // namespace qb::maker
