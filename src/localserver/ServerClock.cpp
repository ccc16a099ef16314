/*
 * Converts whole Unix seconds to and from the client's texts and to day numbers. DateTime is built
 * from microseconds, so the text conversions scale on the way in and out; dayOf works on the
 * seconds alone.
 */
#include "localserver/ServerClock.h"

#include <chrono>

#include "base/DateTime.h"

namespace ovandrel {
namespace {

DateTime at(std::int64_t seconds) {
    return DateTime::fromUnixMicroseconds(seconds * DateTime::kMicrosecondsPerSecond);
}

}  // namespace

std::string ServerClock::clientText(std::int64_t seconds) {
    return at(seconds).format(DateTime::kSaveFormat);
}

std::string ServerClock::recordText(std::int64_t seconds) {
    return at(seconds).format(DateTime::kRecordFormat);
}

std::int64_t ServerClock::dayOf(std::int64_t seconds) {
    // Integer division rounds toward zero, so moments before 1970 are shifted first to round down:
    // second -1 gives day -1, not day 0.
    return seconds >= 0 ? seconds / DateTime::kSecondsPerDay
                        : (seconds - DateTime::kSecondsPerDay + 1) / DateTime::kSecondsPerDay;
}

std::optional<std::int64_t> ServerClock::parseClientText(std::string_view text) {
    const auto moment = DateTime::parse(text, DateTime::kSaveFormat);
    if (!moment) return std::nullopt;
    return moment->unixMicroseconds() / DateTime::kMicrosecondsPerSecond;
}

std::int64_t SystemServerClock::now() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace ovandrel
