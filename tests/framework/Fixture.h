// An application with an empty main form, and real input to the framework's controls.
#pragma once

#include "platform/windows/qt/QtWindow.h"
#include "tests/support/Desktop.h"
#include "tests/support/Wait.h"
#include "tests/support/Widgets.h"
#include "viewer/framework/ZovCtrls/ZovCtrls.h"

#include <gmock/gmock.h>

class QMenu;

namespace qb {

void PrintTo(const Rect& rect, std::ostream* out);

} // namespace qb

namespace qb::viewer {

using test::WaitUntil;
using testing::ElementsAre;

class FrameworkTest : public testing::Test {
protected:
    QtApplication& qt = test::NeedQtApplication();
    TAppilcation app;
    TForm& form = app.CreateForm<TForm>();
};

QWidget& WidgetOf(const TWinControl& control);
/// Returns once the form is on the screen and has the keyboard.
void ShowAndActivate(TForm& form);

// At a point of the control's client area.
void MoveMouseTo(const TWinControl& control, Point point);
void ClickOn(const TWinControl& control, Point point = {4, 4}, int button = 1);

/// Runs `action` from the message loop.
void Later(std::function<void()> action);

/// Plays the user while the test waits inside a popup menu's loop: runs `step` once when a menu has opened.
class MenuUser {
public:
    explicit MenuUser(std::function<void(QMenu&)> step);

private:
    QTimer timer_;
};

/// The captions of the visible entries, with "-" for a separator.
std::vector<std::string> CaptionsOf(const QMenu& menu);

} // namespace qb::viewer
