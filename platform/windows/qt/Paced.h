// Showing what changes faster than the display can follow, such as the bar and the caption of a window that
// counts and names every file it works on. Qt paints a bar's new value at once, and each caption is a round
// through the display server and the window manager: either costs more than a loop spends on a small file.
#pragma once

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

#include <functional>

namespace qb {

/// Calls `show` at once when it last ran `every` ago or more, and otherwise when that time is up, so the
/// newest state always arrives and arrives soon. By default `every` is a frame's time.
class PacedUpdate {
public:
    explicit PacedUpdate(std::function<void()> show, std::chrono::milliseconds every = Frame);

    static constexpr std::chrono::milliseconds Frame{40};

    void Request();

private:
    void Show();

    std::function<void()> show_;
    std::chrono::milliseconds every_;
    QTimer due_;
    QElapsedTimer shown_;
};

/// A window caption set through `PacedUpdate`.
class PacedTitle {
public:
    explicit PacedTitle(QWidget& window);

    void Set(const QString& text);

private:
    QString text_;
    PacedUpdate update_;
};

/// A progress bar that keeps its position and paints it through `PacedUpdate`.
class PacedProgressBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

    int Position() const { return position_; }
    void SetPosition(int position);

private:
    int position_ = 0;
    PacedUpdate update_{[this] { setValue(position_); }};
};

} // namespace qb
