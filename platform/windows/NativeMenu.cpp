#include "platform/windows/NativeMenu.h"

#include "platform/windows/qt/QtDrawing.h"
#include "platform/windows/qt/WindowPeer.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>

#include <algorithm>

namespace qb {
namespace {

constexpr char CheckedProperty[] = "qbChecked";

QAction* FindAction(const QMenu& menu, int id)
{
    const auto actions = menu.actions();
    const auto found = std::ranges::find(actions, QVariant(id), &QAction::data);
    return found == actions.end() ? nullptr : *found;
}

void ShowCheck(QAction& action, bool checked)
{
    action.setProperty(CheckedProperty, checked);
    // A plain entry would otherwise show an empty box.
    action.setCheckable(checked || action.actionGroup());
    action.setChecked(checked);
}

} // namespace

NativeMenu::NativeMenu() : menu_(std::make_unique<QMenu>()) {}

NativeMenu::~NativeMenu() = default;

void NativeMenu::Append(const MenuEntry& entry)
{
    // In a menu bar a separator is what pushes the rest to the right.
    if (entry.Break || entry.RightJustify)
        menu_->addSeparator();

    QAction* action = menu_->addAction(entry.Separator ? QString() : ToQString(entry.Caption));
    action->setData(entry.Id);
    action->setSeparator(entry.Separator);
    if (entry.Submenu)
        action->setMenu(&entry.Submenu->Native());
    action->setEnabled(entry.Enabled);
    if (entry.Radio) {
        // A group of one, only for the round mark.
        auto* group = new QActionGroup(action);
        group->addAction(action);
    }
    ShowCheck(*action, entry.Checked);
    QObject::connect(action, &QAction::triggered, action,
                     [action] { action->setChecked(action->property(CheckedProperty).toBool()); });
}

void NativeMenu::Remove(int id)
{
    delete FindAction(*menu_, id);
}

void NativeMenu::SetChecked(int id, bool checked)
{
    if (QAction* action = FindAction(*menu_, id))
        ShowCheck(*action, checked);
}

void NativeMenu::SetEnabled(int id, bool enabled)
{
    if (QAction* action = FindAction(*menu_, id))
        action->setEnabled(enabled);
}

bool NativeMenu::Track(Window& owner, Point point, MessageId report)
{
    if (menu_->isVisible())
        return false;

    QPoint at = ToQt(point);
    if (point == KeyboardPoint) {
        const QWidget* focus = QApplication::focusWidget();
        at = (focus ? *focus : owner.Peer().Client()).mapToGlobal(QPoint());
    }

    const QPointer ownerAlive(&owner.Peer());
    const QAction* chosen = menu_->exec(at);
    if (chosen && ownerAlive)
        owner.Post(report, chosen->data().toInt());
    return chosen != nullptr;
}

} // namespace qb
