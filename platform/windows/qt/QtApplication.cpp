#include "platform/windows/qt/QtApplication.h"

#include <stdexcept>

namespace qb {
namespace {

// Qt keeps references to both for the application's whole life.
int ArgumentCount = 1;
char ProgramName[] = "quillbinder";
char* Arguments[] = {ProgramName, nullptr};

void Report(const std::exception& error) noexcept
{
    const auto* application = dynamic_cast<QtApplication*>(QCoreApplication::instance());
    if (!application || !application->OnError)
        return;
    try {
        application->OnError(error);
    } catch (...) {
        // There is nobody left to tell.
    }
}

template <typename Action>
void CatchErrors(const Action& action) noexcept
{
    try {
        action();
    } catch (const std::exception& error) {
        Report(error);
    } catch (...) {
        Report(std::runtime_error("Unknown error"));
    }
}

} // namespace

QtApplication::QtApplication() : QApplication(ArgumentCount, Arguments) {}

bool QtApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = true;
    CatchErrors([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void Guarded(const std::function<void()>& action) noexcept
{
    CatchErrors(action);
}

} // namespace qb
