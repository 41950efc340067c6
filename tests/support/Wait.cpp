#include "tests/support/Wait.h"

#include <thread>

namespace qb::test {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        if (WhileWaiting)
            WhileWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    return true;
}

} // namespace qb::test
