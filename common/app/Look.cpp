#include "common/app/Look.h"

#include "platform/windows/qt/QtImages.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace qb::maker {

TXPItems XPItems;

bool IsClassicLook()
{
    return QApplication::style()->name().compare("windows", Qt::CaseInsensitive) == 0;
}

void StyleForm(QWidget* form)
{
    if (!form)
        return;
    UseSystemFont(*form);
    XPItems.Add({form, IsClassicLook() ? TXPMenu::Kinds::AllControls : TXPMenu::Kinds::MenusOnly}).Activate();
}

void UseSystemFont(QWidget& form)
{
    const QFont menuFont = QApplication::font("QMenu");
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->testAttribute(Qt::WA_SetFont)) {
            QFont font = label->font();
            font.setFamilies(menuFont.families());
            label->setFont(font);
        }
    }
    form.setFont(menuFont);
}

void TXPMenu::Activate() const
{
    for (QWidget* control : Form->findChildren<QWidget*>())
        if (Painted == Kinds::AllControls || qobject_cast<QMenu*>(control) ||
            qobject_cast<QMenuBar*>(control))
            control->update();
}

QIcon TImageList::operator[](int index) const
{
    return index >= 0 && index < std::ssize(Images) ? Images[static_cast<std::size_t>(index)] : QIcon();
}

void AddResourceBitmap(int resource, TImageList& list)
{
    QImage strip = ResourceBitmap(resource).convertToFormat(QImage::Format_ARGB32);
    if (strip.isNull())
        return;

    const QRgb transparent = strip.pixel(0, 0);
    const std::span pixels(reinterpret_cast<QRgb*>(strip.bits()), strip.sizeInBytes() / sizeof(QRgb));
    std::ranges::replace(pixels, transparent, qRgba(0, 0, 0, 0));

    for (int x = 0; x + list.Size <= strip.width(); x += list.Size)
        list.Images.emplace_back(QPixmap::fromImage(strip.copy(x, 0, list.Size, list.Size)));
}

} // namespace qb::maker
