#include "platform/system/DateTime.h"

#include <chrono>
#include <ctime>

namespace qb {

TDateTime Now()
{
    constexpr double DaysBefore1970 = 25569;
    constexpr double SecondsPerDay = 24 * 60 * 60;

    const auto now = std::chrono::system_clock::now();
    const std::time_t wholeSeconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);

    const double seconds = std::chrono::duration<double>(now.time_since_epoch()).count();
    return DaysBefore1970 + (seconds + static_cast<double>(local.tm_gmtoff)) / SecondsPerDay;
}

} // namespace qb
