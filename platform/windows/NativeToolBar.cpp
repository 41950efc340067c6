#include "platform/windows/NativeToolBar.h"

#include "platform/windows/qt/FramePeer.h"
#include "platform/windows/qt/QtText.h"

#include <QButtonGroup>
#include <QFrame>
#include <QToolButton>

#include <algorithm>

namespace qb {
namespace {

constexpr int SeparatorWidth = 8;

QString NameOfButton(int id)
{
    return QString("ToolButton%1").arg(id);
}

QWidget* NewSeparator(QWidget& bar)
{
    auto* line = new QFrame(&bar);
    line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    return line;
}

QToolButton* NewButton(QWidget& bar, const ToolButton& entry, const QImage& strip)
{
    auto* button = new QToolButton(&bar);
    button->setObjectName(NameOfButton(entry.Id));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(entry.Enabled);
    button->setCheckable(entry.Checkable);
    button->setChecked(entry.Checked);
    if (entry.DropDown)
        button->setPopupMode(QToolButton::MenuButtonPopup);
    if (!entry.Label.empty()) {
        button->setText(ToLiteralCaption(entry.Label));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }

    const QRect image(entry.ImageIndex * strip.height(), 0, strip.height(), strip.height());
    if (strip.rect().contains(image)) {
        button->setIcon(QPixmap::fromImage(strip.copy(image)));
        button->setIconSize(image.size());
    }
    return button;
}

} // namespace

NativeToolBar::NativeToolBar(const WindowParams& params, Image strip, int buttonSize)
    : Window(std::make_unique<BarPeer>(params, new QWidget(ParentWidgetFor(params)))),
      strip_(std::move(strip)),
      buttonSize_(buttonSize)
{}

void NativeToolBar::AddButton(const ToolButton& button)
{
    QWidget& bar = Peer().Widget();
    if (!button.Grouped)
        openGroup_ = nullptr;
    else if (!openGroup_)
        openGroup_ = new QButtonGroup(&bar);

    QWidget* widget = nullptr;
    int width = SeparatorWidth;
    if (button.Separator) {
        widget = NewSeparator(bar);
    } else {
        QToolButton* tool = NewButton(bar, button, strip_.Native());
        if (openGroup_)
            openGroup_->addButton(tool);
        QObject::connect(tool, &QToolButton::clicked, &Peer(),
                         [this, id = button.Id] { Peer().TellParent(CommandCode::Chosen, id); });
        const bool plain = button.Label.empty() && !button.DropDown;
        width = std::max(buttonSize_ + ExtraButtonWidth, plain ? 0 : tool->sizeHint().width());
        widget = tool;
    }
    widget->setGeometry(nextLeft_, 1, width, buttonSize_);
    widget->show();
    nextLeft_ += width;
}

void NativeToolBar::CheckButton(int id, bool checked)
{
    if (auto* button = Peer().Widget().findChild<QToolButton*>(NameOfButton(id)))
        button->setChecked(checked);
}

} // namespace qb
