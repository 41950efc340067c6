#include "maker/options/SpinEdit.h"

#include "common/app/Components.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QStyleOption>
#include <QStylePainter>
#include <QVBoxLayout>

namespace qb::maker {
namespace {

constexpr int ButtonWidth = 16;

/// Too small for a button's frame, so it is only its arrow.
class ArrowButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOption look;
        look.initFrom(this);
        painter.fillRect(rect(), isDown() ? palette().mid() : palette().button());
        painter.drawPrimitive(
            arrowType() == Qt::UpArrow ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, look);
    }
};

} // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : TBorderEdit(parent)
{
    // No more digits than an integer holds.
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,9}"), this));
    setTextMargins(textMargins() + QMargins(0, 0, ButtonWidth, 0));

    auto* buttons = new QVBoxLayout(this);
    buttons->setSizeConstraint(QLayout::SetNoConstraint);
    buttons->setContentsMargins(2, 2, 2, 2);
    buttons->setSpacing(0);
    buttons->addWidget(CreateButton(Qt::UpArrow, +1), 1, Qt::AlignRight);
    buttons->addWidget(CreateButton(Qt::DownArrow, -1), 1, Qt::AlignRight);
}

QToolButton* TSpinEdit::CreateButton(Qt::ArrowType arrow, int step)
{
    auto* button = new ArrowButton(this);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    button->setFixedWidth(ButtonWidth);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    On(button, &QToolButton::clicked, [this, step] { Step(step); });
    return button;
}

int TSpinEdit::Value() const
{
    return std::clamp(text().toInt(), 0, MaxValue);
}

void TSpinEdit::SetValue(int value)
{
    setText(QString::number(std::clamp(value, 0, MaxValue)));
}

void TSpinEdit::Step(int step)
{
    SetValue(Value() + step);
}

QSize TSpinEdit::sizeHint() const
{
    const int digits = fontMetrics().horizontalAdvance(QString::number(MaxValue));
    return minimumSizeHint() + QSize(digits, 0);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        Step(+1);
    else if (event->key() == Qt::Key_Down)
        Step(-1);
    else
        TBorderEdit::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    if (const int value = Value(); QString::number(value) != text())
        SetValue(value);
    TBorderEdit::focusOutEvent(event);
}

} // namespace qb::maker
