// Plays a GIF picture without a window. The TGIFImg controls of maker and viewer show its picture and
// give it a timer.
#pragma once

#include "common/gif/GIFData.h"

#include <memory>

namespace qb::gif {

/// The size of a brand picture, which a control has until it has played another.
constexpr int DefaultWidth = 40;
constexpr int DefaultHeight = 25;

/// Stops the control's repeating timer, or starts it afresh with an interval in milliseconds.
using TimerHook = std::function<void(bool enabled, int interval)>;

class Player {
public:
    /// A player for a still picture needs no timer.
    explicit Player(DecodeHooks hooks = {}, TimerHook setTimer = {});

    /// Takes a copy of a GIF file and shows its first frame. Throws Error (common/gif/Error.h) for a damaged
    /// one; the frames before the damage can still be played.
    void LoadFromStream(ByteSpan file);
    /// An empty control hides itself when it is painted.
    bool IsEmpty() const { return !data_ || data_->IsEmpty(); }
    int FrameCount() { return data_ ? data_->FrameCount() : 0; }

    /// Paints a frame over those shown before. A number out of range means the nearest frame.
    void ShowFrame(int number);
    void SetAnimate(bool animate);
    /// For the control's timer. True when the control should take the screen's size and repaint.
    bool TimerTick(bool visible);

    /// The composed picture, for painting.
    const PixelBuffer& Bitmap() const { return bitmap_; }
    /// The same after showing the first frame: the still picture.
    const PixelBuffer& GetBitmap();
    int ScreenWidth() const { return data_ ? data_->ScreenWidth() : 0; }
    int ScreenHeight() const { return data_ ? data_->ScreenHeight() : 0; }

private:
    void NextFrame();
    void Compose(int number);
    void SetInterval(int milliseconds);
    void EnableTimer(bool enabled);
    void RestartTimer() const;

    DecodeHooks hooks_;
    TimerHook setTimer_;
    std::unique_ptr<TGIFData> data_;
    PixelBuffer bitmap_;
    int currentFrame_ = -1;
    bool animate_ = false;
    bool timerEnabled_ = false;
    int interval_ = 1000;
};

} // namespace qb::gif
