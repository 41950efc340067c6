// Driving the windows of the test's own process.
#pragma once

#include "platform/windows/qt/QtApplication.h"
#include "platform/windows/qt/QtText.h"
#include "tests/support/Desktop.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <deque>

namespace qb::test {

/// The application object, made on first use. An error that reaches it fails the test.
QtApplication& NeedQtApplication();
void EndQtApplication();

/// The component of this name; it is an error when there is none.
template <typename Component>
Component& Find(const QObject& form, const char* name)
{
    auto* component = dynamic_cast<Component*>(form.findChild<QObject*>(name));
    if (!component)
        throw std::runtime_error(std::string("No component named ") + name);
    return *component;
}

/// A real click in the middle of a widget, once its window is on the screen and active.
void Click(QWidget& widget, int button = 1);
/// Returns once the widget's window has the keyboard.
void Activate(QWidget& widget);

/// What a window of any process shows on the screen.
QImage PictureOf(WindowId window);
bool ShowsColor(WindowId window, QRgb color);

/// The bytes of a PNG file of one colour.
std::string PngPicture(int width, int height, QRgb color);

/// The visible labels and buttons of a window whose text does not fit, or that stick out of their parent.
std::vector<std::string> ClippedControls(const QWidget& window);

/// Plays the user while the test waits inside a modal call. Message boxes are answered and noted; every other
/// modal window goes to the next step. A step may itself wait, and may open a further modal window.
class ModalUser {
public:
    using Step = std::function<void(QWidget& dialog)>;

    ModalUser();
    /// Fails the test when steps are left over.
    ~ModalUser();

    ModalUser& Then(Step step);
    /// A step for a file or folder dialog. `filter` counts from 0; -1 leaves the dialog's own.
    ModalUser& ThenChoose(const std::string& path, int filter = -1);
    ModalUser& ThenCancel();
    /// For the next question; questions without an answer get Yes.
    ModalUser& Answer(bool yes);

    /// The texts of the message boxes so far, with plain line feeds.
    std::vector<std::string> Messages;

private:
    void Look();

    std::deque<Step> steps_;
    std::deque<bool> answers_;
    std::vector<const QWidget*> busyWith_;
    QTimer timer_;
};

} // namespace qb::test
