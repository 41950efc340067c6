#include "tests/framework/Fixture.h"

#include <QMenu>

namespace qb {

void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.Left << ',' << rect.Top << " to " << rect.Right << ',' << rect.Bottom;
}

} // namespace qb

namespace qb::viewer {
namespace {

/// Asked of the server, since Qt may not have heard yet where the window manager has put the window.
QPoint OnScreen(const TWinControl& control, Point point)
{
    const QWidget& client = ClientWidgetOf(*control.Handle());
    const test::ScreenArea window = test::AreaOf(client.window()->winId());
    return client.mapTo(client.window(), QPoint(point.X, point.Y)) + QPoint(window.X, window.Y);
}

} // namespace

QWidget& WidgetOf(const TWinControl& control)
{
    return qb::WidgetOf(*control.Handle());
}

void ShowAndActivate(TForm& form)
{
    form.Show();
    test::Activate(WidgetOf(form));
}

void MoveMouseTo(const TWinControl& control, Point point)
{
    const QPoint at = OnScreen(control, point);
    test::Xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y())});
}

void ClickOn(const TWinControl& control, Point point, int button)
{
    const QPoint at = OnScreen(control, point);
    test::ClickAt(at.x(), at.y(), button);
}

void Later(std::function<void()> action)
{
    QTimer::singleShot(0, [action = std::move(action)] { Guarded(action); });
}

MenuUser::MenuUser(std::function<void(QMenu&)> step)
{
    QObject::connect(&timer_, &QTimer::timeout, [this, step = std::move(step)] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            timer_.stop();
            step(*menu);
        }
    });
    timer_.start(10);
}

std::vector<std::string> CaptionsOf(const QMenu& menu)
{
    std::vector<std::string> captions;
    for (QAction* action : menu.actions()) {
        if (!menu.actionGeometry(action).isEmpty())
            captions.push_back(action->isSeparator() ? "-" : FromQString(action->text()));
    }
    return captions;
}

} // namespace qb::viewer
