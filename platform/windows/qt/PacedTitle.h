// A window caption that may change faster than anyone can read it, such as that of a progress window which
// names every file it works on.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

class QWidget;

namespace qb {

/// A new caption shows at once when the last one has stood for a frame's time, and otherwise when that time
/// is up, so the newest always arrives. Each caption costs a round through the display server and the window
/// manager, which is more than a loop spends on writing a small file.
class PacedTitle {
public:
    explicit PacedTitle(QWidget& window);

    void Set(const QString& text);

private:
    void Show();

    QWidget& window_;
    QString text_;
    QTimer due_;
    QElapsedTimer shown_;
};

} // namespace qb
