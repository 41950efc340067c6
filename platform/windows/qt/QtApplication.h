// The process's Qt application object, which is also the boundary that no exception crosses.
#pragma once

#include <QApplication>

#include <exception>
#include <functional>

namespace qb {

/// Qt is shown none of the command line: every argument is the program's own.
class QtApplication : public QApplication {
public:
    QtApplication();

    /// The program's rule for an error that leaves a handler; without one the error is dropped.
    std::function<void(const std::exception&)> OnError;

    bool notify(QObject* receiver, QEvent* event) override;
};

/// Runs `action` and hands an error that leaves it to QtApplication::OnError. Code that Qt calls back goes
/// through this, since Qt's frames must not be unwound.
void Guarded(const std::function<void()>& action) noexcept;

} // namespace qb
