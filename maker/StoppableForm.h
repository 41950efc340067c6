// What the progress windows of the scan and of the compile share: a panel with a Stop button below it.
#pragma once

#include "common/app/Form.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

namespace qb::maker {

class TStoppableForm : public TDialogForm {
public:
    /// Escape, like every other way to close the window, presses Stop.
    void reject() override { btnStopClick(); }

protected:
    TStoppableForm(const char* name, QSize clientSize, FormPosition position, QWidget* owner);

    virtual void btnStopClick() = 0;

    /// A line of the panel: a caption on the left and a value on the right. Returns the value's label.
    QLabel* AddReading(const char* captionName, const char* caption, const char* valueName,
                       const char* value);
    QProgressBar* AddProgressBar(const char* name);

private:
    QWidget* pnl1;
    QGridLayout* lines_;
};

} // namespace qb::maker
