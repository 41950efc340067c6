#include "maker/options/GIFImg.h"

#include "common/app/Components.h"
#include "common/app/Messages.h"
#include "common/text/Consts.h"
#include "platform/windows/PixelText.h"
#include "platform/windows/qt/QtImages.h"

#include <QPainter>

namespace qb::maker {
namespace {

void ShowDecodeError(const std::string& message)
{
    ShowMessageBox(AppTitle, message, BoxIcon::Error);
}

} // namespace

TGIFImg::TGIFImg(QWidget* owner)
    : QWidget(owner), player_({PaintText, ShowDecodeError}, [this](bool enabled, int interval) {
          enabled ? timer_.start(interval) : timer_.stop();
      })
{
    resize(size_);
    On(&timer_, &QTimer::timeout, [this] { TimerTick(); });
}

void TGIFImg::LoadFromStream(ByteSpan file)
{
    player_.LoadFromStream(file);
    update();
}

QImage TGIFImg::GetBitmap()
{
    return ToQImage(player_.GetBitmap());
}

void TGIFImg::paintEvent(QPaintEvent*)
{
    if (player_.IsEmpty())
        QTimer::singleShot(0, this, &QWidget::hide); // not in the middle of its window's painting
    else
        QPainter(this).drawImage(0, 0, ToQImage(player_.Bitmap()));
}

void TGIFImg::showEvent(QShowEvent*)
{
    // The timer has stopped while the control's page or window was out of sight.
    Guarded([this] { player_.ShowFrame(0); });
}

void TGIFImg::TimerTick()
{
    if (!player_.TimerTick(isVisible()))
        return;
    if (const QSize screen(player_.ScreenWidth(), player_.ScreenHeight()); screen != size_) {
        size_ = screen;
        resize(size_);
        updateGeometry();
    }
    update();
}

} // namespace qb::maker
