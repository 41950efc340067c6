#include "common/app/Components.h"

#include "common/app/Look.h"
#include "common/text/Links.h"
#include "platform/windows/qt/QtImages.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace qb::maker {
namespace {

constexpr int ButtonGlyphs = 1010;

class LinkLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
            Guarded([this] { OpenUrl(CaptionOf(this)); });
    }
};

/// Qt's own way to let Enter press the focused button would also give a default button to a dialog without.
class PushButton : public QPushButton {
public:
    explicit PushButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QPushButton::keyPressEvent(event);
    }
};

} // namespace

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = Add<QLabel>(parent, name, caption);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* AddHiddenLabel(QWidget* form, const char* name, const QString& caption)
{
    QLabel* label = AddLabel(form, name, caption);
    label->hide();
    return label;
}

QLabel* AddLinkLabel(QWidget* parent, const char* name, const QString& link)
{
    auto* label = Add<LinkLabel>(parent, name, link);
    label->setTextFormat(Qt::PlainText);
    label->setCursor(Qt::PointingHandCursor);

    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(colors);
    return label;
}

QLabel* AddHeading(QWidget* parent, const char* name, const QString& caption, int fontHeight)
{
    QLabel* label = AddLabel(parent, name, caption);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(fontHeight);
    label->setFont(font);
    return label;
}

QLabel* AddProgramIcon(QWidget* parent, const char* name, int resource)
{
    constexpr QSize IconSize(32, 32);
    QLabel* image = AddLabel(parent, name);
    image->setPixmap(ResourceIcon(resource).pixmap(IconSize));
    image->setFixedSize(IconSize);
    return image;
}

void SetFontHeight(QLabel& label, int pixels)
{
    QFont font = label.font();
    font.setPixelSize(pixels);
    label.setFont(font);
}

std::string CaptionOf(const QLabel* label)
{
    return FromQString(label->text());
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, Handler onClick)
{
    auto* button = Add<PushButton>(parent, name, caption);
    On(button, &QPushButton::clicked, std::move(onClick));
    return button;
}

QPushButton* AddBitButton(QWidget* parent, const char* name, BitButton kind, Handler onClick)
{
    constexpr const char* Captions[] = {"OK", "Cancel", "&Help"};
    const auto index = static_cast<int>(kind);
    TImageList glyphs;
    AddResourceBitmap(ButtonGlyphs, glyphs);

    QPushButton* button = AddButton(parent, name, Captions[index], std::move(onClick));
    button->setIcon(glyphs[index]);
    button->setDefault(kind == BitButton::Ok);
    return button;
}

QFrame* AddPanel(QWidget* parent, const char* name)
{
    auto* panel = Add<QFrame>(parent, name);
    panel->setFrameStyle(static_cast<int>(QFrame::StyledPanel) | QFrame::Sunken);
    return panel;
}

QFrame* AddBevel(QWidget* parent, const char* name)
{
    auto* line = Add<QFrame>(parent, name);
    line->setFrameStyle(static_cast<int>(QFrame::HLine) | QFrame::Sunken);
    return line;
}

QMenu* AddSubMenu(QWidget* parent, const char* name, const QString& caption)
{
    auto* menu = Add<QMenu>(parent, name);
    menu->setTitle(caption);
    parent->addAction(menu->menuAction());
    return menu;
}

QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption, Handler onClick,
                     const QKeySequence& shortcut, const QIcon& image)
{
    auto* item = Add<QAction>(menu, name, caption);
    item->setShortcut(shortcut);
    item->setIcon(image);
    On(item, &QAction::triggered, std::move(onClick));
    menu->addAction(item);
    return item;
}

QToolButton* AddToolButton(QToolBar* bar, const char* name, const QString& hint, const QIcon& image,
                           Handler onClick)
{
    auto* button = Add<QToolButton>(bar, name);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(bar->iconSize());
    button->setToolButtonStyle(bar->toolButtonStyle());
    button->setIcon(image);
    button->setToolTip(hint);
    On(button, &QToolButton::clicked, std::move(onClick));
    bar->addWidget(button);
    return button;
}

} // namespace qb::maker
