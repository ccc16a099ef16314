/*
 * Reduces a moment to its UTC day number and tests that day against December and against a window
 * around each listed lunar new year. It keeps no state, so the same second gives the same name.
 */
#include "localserver/Seasons.h"

#include <array>
#include <chrono>

#include "localserver/ServerClock.h"

namespace ovandrel {
namespace {

using namespace std::chrono;

constexpr unsigned kWinterMonth = 12;
constexpr std::int64_t kDaysBeforeNewYear = 7;
constexpr std::int64_t kDaysAfterNewYear = 14;

// The first day of the lunar year, which follows the moon and so moves from year to year.
constexpr std::array kLunarNewYears{
    2024y / February / 10, 2025y / January / 29,  2026y / February / 17, 2027y / February / 6,  2028y / January / 26,
    2029y / February / 13, 2030y / February / 3,  2031y / January / 23,  2032y / February / 11, 2033y / January / 31,
    2034y / February / 19, 2035y / February / 8,  2036y / January / 28,  2037y / February / 15, 2038y / February / 4,
    2039y / January / 24,  2040y / February / 12,
};

// Both ends of the window count. For the new year of 17 February 2026 it runs from 10 February to
// 3 March.
bool nearLunarNewYear(std::int64_t day) {
    for (const year_month_day newYear : kLunarNewYears) {
        const std::int64_t first = sys_days(newYear).time_since_epoch().count();
        if (day >= first - kDaysBeforeNewYear && day <= first + kDaysAfterNewYear) return true;
    }
    return false;
}

}  // namespace

std::string seasonAt(std::int64_t seconds) {
    const std::int64_t day = ServerClock::dayOf(seconds);
    const year_month_day date{sys_days(days(day))};
    if (static_cast<unsigned>(date.month()) == kWinterMonth) return "xmas";
    // The earliest listed new year is 23 January, so no window starts before 16 January and none
    // meets December.
    if (nearLunarNewYear(day)) return "cny";
    return "";
}

}  // namespace ovandrel
