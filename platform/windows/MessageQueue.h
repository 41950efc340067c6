// The connection to the window system, and the queue through which its events reach the windows.
#pragma once

#include "platform/windows/Messages.h"

#include <exception>
#include <functional>
#include <memory>

class QObject;

namespace qb {

class QtApplication;

/// A program that includes no Qt header holds one for as long as it has any window or web control.
class WindowSystem {
public:
    WindowSystem();
    ~WindowSystem();

private:
    std::unique_ptr<QtApplication> application_;
};

/// The user-interface thread's queue; there is at most one. An error that leaves a window procedure stops at
/// Qt's boundary and is thrown again by the innermost of Deliver and Wait that is running.
class MessageQueue {
public:
    MessageQueue();
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;
    ~MessageQueue();

    /// Sees input, timer and posted messages before their window does, and returns true to consume one.
    std::function<bool(Message&)> Filter;

    /// Delivers what has arrived. False when there was nothing.
    bool Deliver();
    /// Sleeps until something has arrived, and delivers it.
    void Wait();
    /// Posts the quit message. Its delivery also cancels every open menu and system dialog.
    void PostQuit();

private:
    bool Pump(bool wait);

    std::function<void(const std::exception&)> outerRule_;
    std::exception_ptr* error_ = nullptr;
    std::unique_ptr<QObject> receiver_; // of the quit message
};

} // namespace qb
