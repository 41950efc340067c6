#include "common/gif/Player.h"

#include <algorithm>
#include <utility>

namespace qb::gif {

Player::Player(DecodeHooks hooks, TimerHook setTimer)
    : hooks_(std::move(hooks)), setTimer_(std::move(setTimer))
{}

void Player::LoadFromStream(ByteSpan file)
{
    data_ = std::make_unique<TGIFData>(file, hooks_);
    currentFrame_ = -1;
    ShowFrame(0);
}

void Player::ShowFrame(int number)
{
    if (!data_)
        return;

    // Without frames this gives -1, which counts as shown already.
    number = std::min(std::max(number, 0), FrameCount() - 1);
    if (number != currentFrame_) {
        currentFrame_ = number;
        SetInterval(data_->FrameDelay(number) * 10);
        Compose(number);
    }
    EnableTimer(animate_ && !IsEmpty());
}

void Player::SetAnimate(bool animate)
{
    if (std::exchange(animate_, animate) != animate)
        EnableTimer(animate_ && !IsEmpty());
}

bool Player::TimerTick(bool visible)
{
    if (visible)
        NextFrame();
    else
        EnableTimer(false);
    return visible;
}

const PixelBuffer& Player::GetBitmap()
{
    ShowFrame(0);
    return bitmap_;
}

void Player::NextFrame()
{
    ShowFrame(currentFrame_ >= FrameCount() - 1 ? 0 : currentFrame_ + 1);
}

void Player::Compose(int number)
{
    if (bitmap_.Width != ScreenWidth() || bitmap_.Height != ScreenHeight())
        bitmap_ = PixelBuffer(ScreenWidth(), ScreenHeight());

    const TImageDescriptor& place = data_->FrameDescriptor(number);
    const PixelBuffer& frame = data_->FrameBitmap(number);
    const int width = std::min(frame.Width, bitmap_.Width - place.Left);
    const int height = std::min(frame.Height, bitmap_.Height - place.Top);
    if (width <= 0)
        return;
    for (int y = 0; y < height; ++y)
        std::copy_n(frame.Row(y), width, bitmap_.Row(place.Top + y) + place.Left);
}

void Player::SetInterval(int milliseconds)
{
    interval_ = milliseconds < 50 ? 100 : milliseconds;
    if (timerEnabled_)
        RestartTimer();
}

void Player::EnableTimer(bool enabled)
{
    if (std::exchange(timerEnabled_, enabled) != enabled)
        RestartTimer();
}

void Player::RestartTimer() const
{
    if (setTimer_)
        setTimer_(timerEnabled_, interval_);
}

} // namespace qb::gif
