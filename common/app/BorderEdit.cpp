#include "common/app/BorderEdit.h"

#include "common/app/Look.h"
#include "platform/windows/qt/QtApplication.h"

#include <QMouseEvent>

namespace qb::maker {

TBorderEdit::TBorderEdit(QWidget* parent) : QLineEdit(parent)
{
    if (!IsClassicLook())
        return;
    setAutoFillBackground(true);
    setFrame(false);
    setTextMargins(2, 2, 2, 2);
    setFixedHeight(std::max(19, fontMetrics().height() + 4));
}

void TBorderEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (OnClick && event->button() == Qt::LeftButton)
        Guarded(OnClick);
}

void MaskAsPassword(QLineEdit& edit)
{
    edit.setEchoMode(QLineEdit::Password);
    edit.setStyleSheet("lineedit-password-character: 42");
}

} // namespace qb::maker
