/*
 * Takes wall time from the system clock and elapsed time from the steady one.
 */
#include "platform/desktop/SystemClock.h"

#include <chrono>
#include <ctime>

namespace ovandrel {

DateTime SystemClock::now() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::fromUnixMicroseconds(std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count());
}

DateTime SystemClock::localNow() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The result is the UTC time shifted by the zone's offset: two hours ahead, 7200 seconds turn
    // 10:00 into 12:00.
    return now().addSeconds(static_cast<double>(local.tm_gmtoff));
}

double SystemClock::monotonicSeconds() const {
    // The starting point is arbitrary, so only the difference of two readings means anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace ovandrel
