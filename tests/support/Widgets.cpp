#include "tests/support/Widgets.h"

#include "platform/system/ScopeExit.h"
#include "tests/support/Desktop.h"
#include "tests/support/Wait.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

namespace qb::test {
namespace {

std::unique_ptr<QtApplication> application;

/// For a push button, or a tool button with its text beside the icon. A style's size hint asks for more than
/// their text needs (a least width, room around the icon), and what counts is that the text fits.
bool TextFitsItsButton(const QAbstractButton& button)
{
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    QSize room = button.size() - QSize(2 * frame, 2 * frame);
    if (!button.icon().isNull())
        room.rwidth() -= button.iconSize().width() + 4;
    const auto* tool = qobject_cast<const QToolButton*>(&button);
    if (tool && tool->popupMode() == QToolButton::MenuButtonPopup)
        room.rwidth() -= button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, &button);
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    return text.width() <= room.width() && text.height() <= room.height();
}

bool IsClipped(const QWidget& control)
{
    const auto* label = qobject_cast<const QLabel*>(&control);
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (label ? label->text().isEmpty() : !button || button->text().isEmpty())
        return false;
    if (!control.parentWidget()->rect().contains(control.geometry()))
        return true;
    if (label && label->wordWrap())
        return label->heightForWidth(label->width()) > label->height();
    const auto* tool = qobject_cast<const QToolButton*>(&control);
    if (qobject_cast<const QPushButton*>(&control) ||
        (tool && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon))
        return !TextFitsItsButton(*button);
    return control.sizeHint().width() > control.width() || control.sizeHint().height() > control.height();
}

} // namespace

QtApplication& NeedQtApplication()
{
    if (!application) {
        application = std::make_unique<QtApplication>();
        application->OnError = [](const std::exception& error) { ADD_FAILURE() << error.what(); };
    }
    return *application;
}

void EndQtApplication()
{
    application.reset();
}

void Activate(QWidget& widget)
{
    QWidget& window = *widget.window();
    ASSERT_TRUE(WaitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    Activate(window.winId());
    ASSERT_TRUE(WaitUntil([&] {
        if (WaitUntil([&] { return window.isActiveWindow(); }, std::chrono::seconds(2)))
            return true;
        // Qt disregards a focus that comes while a dialog blocks the window, and a dialog that is answered at
        // once never takes it away. So it is taken away here, and given again.
        Xdotool({"windowfocus", "0"});
        Activate(window.winId());
        return false;
    }));
}

void Click(QWidget& widget, int button)
{
    Activate(widget);
    // Asked of the server, since Qt may not have heard yet where the window manager has put the window.
    const ScreenArea window = AreaOf(widget.window()->winId());
    const QPoint point = widget.mapTo(widget.window(), widget.rect().center());
    ClickAt(window.X + point.x(), window.Y + point.y(), button);
}

QImage PictureOf(WindowId window)
{
    NeedQtApplication();
    return QGuiApplication::primaryScreen()->grabWindow(window).toImage();
}

bool ShowsColor(WindowId window, QRgb color)
{
    const QImage picture = PictureOf(window);
    return std::ranges::count(
               std::span(reinterpret_cast<const QRgb*>(picture.constBits()), picture.sizeInBytes() / 4),
               color) > 0;
}

std::string PngPicture(int width, int height, QRgb color)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(color);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    picture.save(&file, "PNG");
    return file.data().toStdString();
}

std::vector<std::string> ClippedControls(const QWidget& window)
{
    std::vector<std::string> clipped;
    for (const QWidget* control : window.findChildren<QWidget*>())
        if (control->isVisible() && control->window() == &window && IsClipped(*control))
            clipped.push_back(
                FromQString(control->objectName() + ": " + control->property("text").toString()));
    return clipped;
}

ModalUser::ModalUser()
{
    // Queued, because a timer does not fire again while its own handler waits in a further modal loop.
    QObject::connect(
        &timer_, &QTimer::timeout, &timer_, [this] { Guarded([this] { Look(); }); }, Qt::QueuedConnection);
    timer_.start(10);
}

ModalUser::~ModalUser()
{
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " expected dialogs did not appear";
}

ModalUser& ModalUser::Then(Step step)
{
    steps_.push_back(std::move(step));
    return *this;
}

ModalUser& ModalUser::ThenChoose(const std::string& path, int filter)
{
    return Then([=](QWidget& dialog) {
        auto& chooser = dynamic_cast<QFileDialog&>(dialog);
        if (filter >= 0)
            chooser.selectNameFilter(chooser.nameFilters().at(filter));
        Find<QLineEdit>(chooser, "fileNameEdit").setText(ToQString(path));
        static_cast<QDialog&>(chooser).accept();
    });
}

ModalUser& ModalUser::ThenCancel()
{
    return Then([](QWidget& dialog) { dialog.close(); });
}

ModalUser& ModalUser::Answer(bool yes)
{
    answers_.push_back(yes);
    return *this;
}

void ModalUser::Look()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible() || std::ranges::count(busyWith_, dialog) > 0)
        return;
    busyWith_.push_back(dialog);
    const ScopeExit done([&] { busyWith_.pop_back(); });

    if (const auto* box = qobject_cast<QMessageBox*>(dialog)) {
        Messages.push_back(ReplaceAll(FromQString(box->text()), "\r\n", "\n"));
        auto button = box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        if (button == QMessageBox::Yes && !answers_.empty()) {
            button = answers_.front() ? QMessageBox::Yes : QMessageBox::No;
            answers_.pop_front();
        }
        box->button(button)->click();
    } else if (!steps_.empty()) {
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        step(*dialog);
    }
}

} // namespace qb::test
