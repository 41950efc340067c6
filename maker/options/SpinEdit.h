// A border edit for a number, with buttons that count it up and down.
#pragma once

#include "common/app/BorderEdit.h"

class QToolButton;

namespace qb::maker {

class TSpinEdit : public TBorderEdit {
public:
    explicit TSpinEdit(QWidget* parent);

    /// The least value is 0.
    int MaxValue = 0;

    /// Always in range; a text that is no number counts as 0.
    int Value() const;
    void SetValue(int value);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QToolButton* CreateButton(Qt::ArrowType arrow, int step);
    void Step(int step);
};

} // namespace qb::maker
