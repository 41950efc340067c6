// The maker's control for an animated GIF picture.
#pragma once

#include "common/gif/Player.h"

#include <QTimer>
#include <QWidget>

namespace qb::maker {

class TGIFImg : public QWidget {
public:
    explicit TGIFImg(QWidget* owner = nullptr);

    /// Shows the first frame. Throws gif::Error.
    void LoadFromStream(ByteSpan file);
    void SetAnimate(bool animate) { player_.SetAnimate(animate); }
    /// Goes back to the first frame, and returns a copy of it.
    QImage GetBitmap();

    QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void TimerTick();

    QTimer timer_{this};
    gif::Player player_;
    QSize size_{gif::DefaultWidth, gif::DefaultHeight};
};

} // namespace qb::maker
