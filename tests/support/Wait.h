// Waiting on a condition rather than for a time.
#pragma once

#include <chrono>
#include <functional>

namespace qb::test {

/// False when the condition has not come true in time. The limit is generous: it only ends a failing test.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(60));

/// Run between two looks at a condition. Window tests process their messages here.
inline std::function<void()> WhileWaiting;

} // namespace qb::test
