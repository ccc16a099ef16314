#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace ovandrel {

DeviceClock::TimePoint SystemClock::now() const {
    return std::chrono::system_clock::now();
}

DeviceClock::TimePoint SystemClock::localNow() const {
    const TimePoint utc = now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

double SystemClock::monotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace ovandrel
