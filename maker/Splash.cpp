#include "maker/Splash.h"

#include "common/app/Form.h"
#include "common/app/Messages.h"
#include "maker/BitmapRgn.h"
#include "platform/windows/qt/QtImages.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>

#include <thread>

namespace qb::maker {
namespace {

using namespace std::chrono_literals;

constexpr int SplashBitmap = 9000;
constexpr int AlphaStep = 3;

/// Qt passes a window's opacity on only to an X server.
bool HasLayeredWindows()
{
    return QGuiApplication::platformName() == "xcb";
}

/// What is painted before the window manager has mapped a window is lost.
void WaitUntilExposed(const QWidget& window)
{
    const QDeadlineTimer limit(500ms);
    while (!window.windowHandle()->isExposed() && !limit.hasExpired()) {
        std::this_thread::sleep_for(1ms);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace

TfrmFlash::TfrmFlash(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      // Premultiplied, all clear pixels have one colour.
      bitmap_(ResourceBitmap(SplashBitmap).convertToFormat(QImage::Format_ARGB32_Premultiplied))
{
    frmFlash = this;
    setObjectName("frmFlash");
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(bitmap_.size());
    PlaceForm(*this, FormPosition::DesktopCenter);

    timer_.setInterval(1ms);
    timer_.callOnTimeout(this, [this] { FadeStep(); });

    TBitmapRgn region(this);
    region.Mask = bitmap_;
    region.TransparentColor = bitmap_.pixel(0, 0);
    region.Apply();
}

bool TfrmFlash::event(QEvent* event)
{
    // A message during start-up would lie right under the picture.
    if (event->type() == QEvent::WindowBlocked)
        hide();
    return QWidget::event(event);
}

void TfrmFlash::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, bitmap_);
}

void TfrmFlash::FadeStep()
{
    alpha_ -= AlphaStep; // wraps round to 253 at the first step
    if (alpha_ > AlphaStep && !Terminated()) {
        setWindowOpacity(alpha_ / 255.0);
        std::this_thread::sleep_for(1ms);
    } else {
        // Not deleteLater, which would leave it on the screen until a scan that has begun meanwhile is over.
        delete this;
    }
}

void ShowSplash(QWidget* owner)
{
    auto* splash = new TfrmFlash(owner);
    qAddPostRoutine([] { delete frmFlash; });
    splash->show();
    WaitUntilExposed(*splash);
    splash->repaint();
}

void CloseSplash(TfrmFlash* splash)
{
    if (HasLayeredWindows())
        splash->StartFade();
    else
        delete splash;
}

} // namespace qb::maker
