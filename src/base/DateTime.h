#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ovandrel {

/// A calendar date and time of day to the microsecond, in no time zone, from 1 January of year 1 to the end of
/// year 9999 (Gregorian calendar throughout). The default value is the earliest, which stands for "never set".
///
/// Patterns use `yyyy` (four-digit year), `MM`, `dd`, `HH` (24-hour), `mm` and `ss` (two digits each); any other
/// character stands for itself. Parsing is exact: every field has all its digits, every other character must match,
/// and an impossible date such as 02-30-2026 is refused.
class DateTime {
public:
    /// The save's date-times, the server clock and the login reply's clock.
    static constexpr std::string_view kSaveFormat = "MM-dd-yyyy HH:mm:ss";
    /// Times in the server's records: cooldowns, task ends, last logins.
    static constexpr std::string_view kRecordFormat = "yyyy-MM-dd HH:mm:ss";
    /// A day, such as the day of the last sale.
    static constexpr std::string_view kDayFormat = "MM-dd-yyyy";
    /// Names of pictures saved to the gallery.
    static constexpr std::string_view kPictureFormat = "yyyy-MM-dd_HH:mm:ss";

    static constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
    static constexpr std::int64_t kSecondsPerDay = 86'400;

    constexpr DateTime() = default;

    static constexpr DateTime min() { return {}; }
    static DateTime max();

    /// Nothing when a field lies outside its range (a 31 April, a 24th hour, year 0).
    static std::optional<DateTime> from(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                        int microsecond = 0);
    /// Nothing when `text` does not follow `pattern` exactly.
    static std::optional<DateTime> parse(std::string_view text, std::string_view pattern);
    /// Microseconds since 1 January 1970, for clocks that count from there. Clamped to the range.
    static DateTime fromUnixMicroseconds(std::int64_t microseconds);

    std::string format(std::string_view pattern) const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int microsecond() const;
    /// 0 for Sunday up to 6 for Saturday.
    int dayOfWeek() const;
    /// The same day at midnight.
    DateTime date() const;

    /// Arithmetic rounds to the microsecond and stops at `min()` and `max()` instead of overflowing.
    DateTime addSeconds(double seconds) const;
    DateTime addMinutes(double minutes) const { return addSeconds(minutes * 60); }
    DateTime addHours(double hours) const { return addSeconds(hours * 3600); }
    DateTime addDays(double days) const { return addSeconds(days * static_cast<double>(kSecondsPerDay)); }

    /// Seconds from `earlier` to this one; negative when `earlier` is later.
    double secondsSince(const DateTime& earlier) const;
    std::int64_t microsecondsSince(const DateTime& earlier) const { return ticks_ - earlier.ticks_; }
    std::int64_t unixMicroseconds() const;

    // The check reads the literal 0 in the comparison the compiler writes for `= default` as a null pointer.
    constexpr auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr)

private:
    explicit constexpr DateTime(std::int64_t ticks) : ticks_(ticks) {}
    static DateTime clamped(long double ticks);

    // Microseconds since 0001-01-01 00:00:00.
    std::int64_t ticks_ = 0;
};

}  // namespace ovandrel
