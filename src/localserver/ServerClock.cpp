#include "localserver/ServerClock.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>

namespace ovandrel {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

struct Civil {
    int year;
    unsigned month;
    unsigned day;
    int hour;
    int minute;
    int second;
};

Civil civilOf(std::int64_t seconds) {
    using namespace std::chrono;
    const sys_seconds moment{std::chrono::seconds{seconds}};
    const auto day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    return {int(date.year()),
            unsigned(date.month()),
            unsigned(date.day()),
            int(time.hours().count()),
            int(time.minutes().count()),
            int(time.seconds().count())};
}

}  // namespace

std::string ServerClock::clientText(std::int64_t seconds) {
    const Civil c = civilOf(seconds);
    return fmt::format("{:02}-{:02}-{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, c.hour, c.minute, c.second);
}

std::string ServerClock::recordText(std::int64_t seconds) {
    const Civil c = civilOf(seconds);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

std::int64_t ServerClock::dayOf(std::int64_t seconds) {
    return seconds >= 0 ? seconds / kSecondsPerDay : (seconds - kSecondsPerDay + 1) / kSecondsPerDay;
}

std::optional<std::int64_t> ServerClock::parseClientText(std::string_view text) {
    if (text.size() != 19) return std::nullopt;
    const std::string copy{text};
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    if (std::sscanf(copy.c_str(), "%2d-%2d-%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second,
                    &used) != 6 ||
        used != 19)
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month(unsigned(month)),
                              std::chrono::day(unsigned(day))};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    return sys_days{date}.time_since_epoch().count() * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

std::int64_t SystemServerClock::now() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace ovandrel
