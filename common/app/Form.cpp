#include "common/app/Form.h"

#include "common/app/Messages.h"
#include "platform/windows/qt/TopMost.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

namespace qb::maker {

void PlaceForm(QWidget& form, FormPosition position)
{
    if (position == FormPosition::Designed)
        return;

    const QRect desktop = form.screen()->availableGeometry();
    const QWidget* owner = form.parentWidget() ? form.parentWidget()->window() : nullptr;
    const bool onOwner = position == FormPosition::OwnerCenter && owner && owner->isVisible();

    QRect place = form.frameGeometry();
    place.moveCenter((onOwner ? owner->frameGeometry() : desktop).center());
    // On a small screen it is the title bar that has to stay within reach.
    form.move(std::max(place.left(), desktop.left()), std::max(place.top(), desktop.top()));
}

TDialogForm::TDialogForm(const FormDesign& design, QWidget* owner)
    : QDialog(owner, design.Flags | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      design_(design)
{
    setObjectName(design.Name);
}

TModalResult TDialogForm::ShowModal()
{
    if (Terminated())
        return mrCancel;
    // A prompt may come in the middle of an operation that shows the hourglass.
    std::optional<BusyCursor> normal;
    if (QGuiApplication::overrideCursor())
        normal.emplace(Qt::ArrowCursor);
    const int result = exec();
    hide();
    return result == Rejected ? mrCancel : static_cast<TModalResult>(result);
}

void TDialogForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        FormShow();
        FitToContents();
        PlaceForm(*this, design_.Position);
    }
    QDialog::setVisible(visible);
}

bool TDialogForm::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && isVisible())
        FitToContents();
    YieldToModalDialogs(*this, *event);
    return QDialog::event(event);
}

void TDialogForm::FitToContents()
{
    QSize size = design_.ClientSize;
    if (QLayout* contents = layout()) {
        contents->setSizeConstraint(QLayout::SetNoConstraint);
        contents->activate();
        size = size.expandedTo(contents->totalMinimumSize());
        if (contents->hasHeightForWidth())
            size.setHeight(std::max(size.height(), contents->totalMinimumHeightForWidth(size.width())));
    }
    setFixedSize(size);
}

} // namespace qb::maker
