// Making the components of a window. Each gets its name as object name, because language files address it so;
// an object without a name, such as a layout, takes no part in them.
#pragma once

#include "platform/windows/qt/QtApplication.h"
#include "platform/windows/qt/QtText.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace qb::maker {

using Handler = std::function<void()>;

/// Any component whose constructor takes its parent, which owns it.
template <typename Component>
Component* Add(QWidget* parent, const char* name)
{
    auto* component = new Component(parent);
    component->setObjectName(name);
    return component;
}

/// A check box, radio button or other component with a text.
template <typename Component>
Component* Add(QWidget* parent, const char* name, const QString& caption)
{
    auto* component = Add<Component>(parent, name);
    component->setText(caption);
    return component;
}

/// Connects a signal to a handler without arguments, whose errors go to the application's rule.
template <typename Sender, typename Signal>
void On(Sender* sender, Signal signal, Handler handler)
{
    QObject::connect(sender, signal, sender, [handler = std::move(handler)] { Guarded(handler); });
}

/// Plain text, whatever it looks like.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption = {});
/// Never shown: it carries a message text, so that language files translate it. Line breaks are CR LF.
QLabel* AddHiddenLabel(QWidget* form, const char* name, const QString& caption);
/// Blue and underlined; a click opens its text with OpenUrl.
QLabel* AddLinkLabel(QWidget* parent, const char* name, const QString& link);
/// Bold, with letters `fontHeight` pixels high.
QLabel* AddHeading(QWidget* parent, const char* name, const QString& caption, int fontHeight);
/// One of the program's icon resources, at 32 x 32.
QLabel* AddProgramIcon(QWidget* parent, const char* name, int resource);
std::string CaptionOf(const QLabel* label);
void SetFontHeight(QLabel& label, int pixels);

/// Enter presses it while it has the focus, and from other controls only after setDefault.
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, Handler onClick);

enum class BitButton { Ok, Cancel, Help };
/// A button with the standard glyph and caption of its kind; Ok is the default button.
QPushButton* AddBitButton(QWidget* parent, const char* name, BitButton kind, Handler onClick);

/// With a raised inner and a lowered outer bevel.
QFrame* AddPanel(QWidget* parent, const char* name);
/// A horizontal line.
QFrame* AddBevel(QWidget* parent, const char* name);

/// A menu at the end of a menu bar or of another menu. Its caption is its title.
QMenu* AddSubMenu(QWidget* parent, const char* name, const QString& caption);
QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption, Handler onClick,
                     const QKeySequence& shortcut = {}, const QIcon& image = {});
/// Takes the bar's icon size and button style as they are now. Its hint is its tool tip.
QToolButton* AddToolButton(QToolBar* bar, const char* name, const QString& hint, const QIcon& image,
                           Handler onClick);

} // namespace qb::maker
