#include "platform/windows/qt/PacedTitle.h"

#include <QWidget>

namespace qb {
namespace {

constexpr std::chrono::milliseconds Frame{40};

} // namespace

PacedTitle::PacedTitle(QWidget& window) : window_(window)
{
    due_.setSingleShot(true);
    due_.callOnTimeout([this] { Show(); });
}

void PacedTitle::Set(const QString& text)
{
    text_ = text;
    if (due_.isActive())
        return;
    const auto stood = std::chrono::milliseconds(shown_.isValid() ? shown_.elapsed() : Frame.count());
    if (stood < Frame)
        due_.start(Frame - stood);
    else
        Show();
}

void PacedTitle::Show()
{
    window_.setWindowTitle(text_);
    shown_.start();
}

} // namespace qb
