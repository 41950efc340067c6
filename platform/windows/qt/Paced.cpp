#include "platform/windows/qt/Paced.h"

namespace qb {

PacedUpdate::PacedUpdate(std::function<void()> show, std::chrono::milliseconds every)
    : show_(std::move(show)), every_(every)
{
    due_.setSingleShot(true);
    due_.callOnTimeout([this] { Show(); });
}

void PacedUpdate::Request()
{
    if (due_.isActive())
        return;
    const auto stood = std::chrono::milliseconds(shown_.isValid() ? shown_.elapsed() : every_.count());
    if (stood < every_)
        due_.start(every_ - stood);
    else
        Show();
}

void PacedUpdate::Show()
{
    shown_.start();
    show_();
}

PacedTitle::PacedTitle(QWidget& window) : update_([this, &window] { window.setWindowTitle(text_); }) {}

void PacedTitle::Set(const QString& text)
{
    text_ = text;
    update_.Request();
}

void PacedProgressBar::SetPosition(int position)
{
    position_ = position;
    update_.Request();
}

} // namespace qb
