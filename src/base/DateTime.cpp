/*
 * Converts between calendar fields and a single count of microseconds, and reads and writes that
 * count as patterned text. `from` checks the fields and turns the date into days with
 * `daysFromCivil`; the date accessors go back through `civilFromDays`. `parse` and `format` walk a
 * pattern with the same field table, and `parse` leaves the range checks to `from`. `ticks_` stays
 * between 0 and `kMaxTicks`, which lets the accessors use plain division and remainder.
 */
#include "base/DateTime.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace ovandrel {
namespace {

constexpr std::int64_t kTicksPerSecond = DateTime::kMicrosecondsPerSecond;
constexpr std::int64_t kTicksPerDay = DateTime::kSecondsPerDay * kTicksPerSecond;

struct CivilDay {
    int year;
    int month;
    int day;
};

// Days from 1970-01-01 to a Gregorian date, counting back for earlier dates.
constexpr std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    // The year is taken to start in March, which puts the leap day last, so January and February
    // count to the year before.
    year -= month <= 2 ? 1 : 0;
    // Subtracting 399 makes the division round down for negative years: year -1 falls in era -1,
    // not in era 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // March is month 0 here, and (153 * m + 2) / 5 is the number of days before month m: 1 April
    // gives 155 / 5 = 31.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days; 719468 moves day 0 from 1 March of year 0 to
    // 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}

// The inverse of `daysFromCivil`, through the same eras and years that start in March.
constexpr CivilDay civilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on the era's final
    // day, a 29 February: (146096 - 100 + 4 - 1) / 365 is 399, but would be 400 without it.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Day 306 gives (1530 + 2) / 153 = 10, which is January, and then day 306 - 306 + 1 = 1.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

constexpr std::int64_t kFirstDay = daysFromCivil(1, 1, 1);
constexpr std::int64_t kEndDay = daysFromCivil(10000, 1, 1);
constexpr std::int64_t kMaxTicks = (kEndDay - kFirstDay) * kTicksPerDay - 1;
constexpr std::int64_t kUnixEpochTicks = -kFirstDay * kTicksPerDay;
// 1 January of year 1 was a Monday.
constexpr int kFirstDayOfWeek = 1;

// `month` must be from 1 to 12, since it indexes the table.
int daysInMonth(int year, int month) {
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// The defaults are a valid date, so a field that the pattern leaves out does no harm: a text in
// `kDayFormat` parses to midnight.
struct Parts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The fields a pattern can hold; the letters' count is the field's count of digits.
struct Field {
    std::string_view letters;
    int Parts::*part;
};

constexpr std::array<Field, 6> kFields = {{{"yyyy", &Parts::year},
                                           {"MM", &Parts::month},
                                           {"dd", &Parts::day},
                                           {"HH", &Parts::hour},
                                           {"mm", &Parts::minute},
                                           {"ss", &Parts::second}}};

// Only a full run of letters counts as a field; a lone `M` is matched as an ordinary character.
const Field* fieldAt(std::string_view pattern) {
    for (const Field& field : kFields) {
        if (pattern.starts_with(field.letters)) return &field;
    }
    return nullptr;
}

// Refuses signs and blanks too. The callers' fields have at most four digits, so the sum cannot
// overflow.
std::optional<int> digits(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

DateTime DateTime::max() {
    return DateTime(kMaxTicks);
}

std::optional<DateTime> DateTime::from(int year, int month, int day, int hour, int minute, int second,
                                       int microsecond) {
    // The month is checked before `daysInMonth` is called, which relies on it.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) {
        return std::nullopt;
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || microsecond < 0 ||
        microsecond >= kTicksPerSecond) {
        return std::nullopt;
    }
    const std::int64_t days = daysFromCivil(year, month, day) - kFirstDay;
    const std::int64_t seconds = (static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second;
    return DateTime(days * kTicksPerDay + seconds * kTicksPerSecond + microsecond);
}

std::optional<DateTime> DateTime::parse(std::string_view text, std::string_view pattern) {
    Parts parts;
    while (!pattern.empty()) {
        if (const Field* field = fieldAt(pattern)) {
            const std::size_t width = field->letters.size();
            if (text.size() < width) return std::nullopt;
            const std::optional<int> value = digits(text.substr(0, width));
            if (!value) return std::nullopt;
            parts.*field->part = *value;
            text.remove_prefix(width);
            pattern.remove_prefix(width);
        } else {
            if (text.empty() || text.front() != pattern.front()) return std::nullopt;
            text.remove_prefix(1);
            pattern.remove_prefix(1);
        }
    }
    if (!text.empty()) return std::nullopt;
    // The digits may still name an impossible date, which `from` turns into nothing.
    return from(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second);
}

DateTime DateTime::fromUnixMicroseconds(std::int64_t microseconds) {
    // Adding as floating point avoids the integer overflow that a count near the 64-bit limit
    // would cause.
    return clamped(static_cast<long double>(microseconds) + kUnixEpochTicks);
}

std::string DateTime::format(std::string_view pattern) const {
    const Parts parts{year(), month(), day(), hour(), minute(), second()};
    std::string out;
    while (!pattern.empty()) {
        if (const Field* field = fieldAt(pattern)) {
            // The count of letters is the width to pad to with zeros: minute 5 under `mm` gives
            // "05", and year 7 under `yyyy` gives "0007".
            out += fmt::format("{:0{}}", parts.*field->part, field->letters.size());
            pattern.remove_prefix(field->letters.size());
        } else {
            out += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return out;
}

int DateTime::year() const {
    return civilFromDays(ticks_ / kTicksPerDay + kFirstDay).year;
}

int DateTime::month() const {
    return civilFromDays(ticks_ / kTicksPerDay + kFirstDay).month;
}

int DateTime::day() const {
    return civilFromDays(ticks_ / kTicksPerDay + kFirstDay).day;
}

int DateTime::hour() const {
    return static_cast<int>(ticks_ % kTicksPerDay / (3600 * kTicksPerSecond));
}

int DateTime::minute() const {
    // An hour divides a day evenly, so the whole days need not be taken off first.
    return static_cast<int>(ticks_ % (3600 * kTicksPerSecond) / (60 * kTicksPerSecond));
}

int DateTime::second() const {
    return static_cast<int>(ticks_ % (60 * kTicksPerSecond) / kTicksPerSecond);
}

int DateTime::microsecond() const {
    return static_cast<int>(ticks_ % kTicksPerSecond);
}

int DateTime::dayOfWeek() const {
    return static_cast<int>((ticks_ / kTicksPerDay + kFirstDayOfWeek) % 7);
}

DateTime DateTime::date() const {
    return DateTime(ticks_ - ticks_ % kTicksPerDay);
}

DateTime DateTime::addSeconds(double seconds) const {
    // NaN would fail both comparisons in `clamped` and reach the integer cast. Infinities need no
    // such check, as they clamp to an end of the range.
    if (std::isnan(seconds)) return *this;
    return clamped(static_cast<long double>(ticks_) + std::roundl(static_cast<long double>(seconds) * kTicksPerSecond));
}

double DateTime::secondsSince(const DateTime& earlier) const {
    return static_cast<double>(microsecondsSince(earlier)) / static_cast<double>(kTicksPerSecond);
}

std::int64_t DateTime::unixMicroseconds() const {
    return ticks_ - kUnixEpochTicks;
}

// The limits are tested before the cast, because casting a value that does not fit the integer is
// undefined.
DateTime DateTime::clamped(long double ticks) {
    if (ticks <= 0) return min();
    if (ticks >= static_cast<long double>(kMaxTicks)) return max();
    return DateTime(static_cast<std::int64_t>(ticks));
}

}  // namespace ovandrel
