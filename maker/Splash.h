// The picture that the editor shows while it creates its windows, and that fades out over the main window.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace qb::maker {

class TfrmFlash : public QWidget {
public:
    explicit TfrmFlash(QWidget* owner);

    /// The window deletes itself at the fade's end.
    void StartFade() { timer_.start(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FadeStep();

    QImage bitmap_;
    QTimer timer_{this};
    std::uint8_t alpha_ = 0;
};

/// Null unless the splash exists.
inline QPointer<TfrmFlash> frmFlash;

/// The picture is on the screen when this returns. Without an owner the splash is the application's.
void ShowSplash(QWidget* owner = nullptr);
/// Fades the splash out where windows can be translucent, and deletes it at once elsewhere.
void CloseSplash(TfrmFlash* splash);

} // namespace qb::maker
