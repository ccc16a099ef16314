/*
 * Pins down the calendar arithmetic and text forms of DateTime. The cases build their expected
 * values with at() and compare them with what parsing, adding or converting yields. Failure shows
 * in two ways: text or fields that name no real time give an empty optional, while arithmetic that
 * runs past either end of the calendar is held at min() or max().
 */
#include <gtest/gtest.h>

#include "base/DateTime.h"

namespace ovandrel {
namespace {

// Fields that name no real time make value() throw std::bad_optional_access, so a mistyped date
// fails its test instead of comparing as some other date.
DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime::from(year, month, day, hour, minute, second).value();
}

TEST(DateTime, ReadsAndWritesEachFormat) {
    struct Case {
        std::string_view pattern;
        std::string_view text;
        DateTime value;
    };
    const Case cases[] = {
        {DateTime::kSaveFormat, "02-29-2024 23:59:59", at(2024, 2, 29, 23, 59, 59)},
        {DateTime::kSaveFormat, "01-01-0001 00:00:00", DateTime::min()},
        {DateTime::kRecordFormat, "2026-12-29 07:05:09", at(2026, 12, 29, 7, 5, 9)},
        {DateTime::kDayFormat, "12-31-9999", at(9999, 12, 31)},
        {DateTime::kPictureFormat, "2027-03-04_18:30:00", at(2027, 3, 4, 18, 30)},
    };
    // Checks both directions, so a pattern that reads a field but writes it differently is caught.
    // The day-only case holds midnight, since its text has no time to carry.
    for (const Case& c : cases) {
        EXPECT_EQ(DateTime::parse(c.text, c.pattern), c.value) << c.text;
        EXPECT_EQ(c.value.format(c.pattern), c.text);
    }
}

TEST(DateTime, RefusesWhatDoesNotParseExactly) {
    const std::string_view save = DateTime::kSaveFormat;
    const std::string_view refused[] = {
        "",
        "2-28-2024 10:00:00",
        "02-28-2024 10:00",
        "02-28-2024 10:00:00 ",
        " 02-28-2024 10:00:00",
        "02/28/2024 10:00:00",
        "02-30-2026 10:00:00",
        "02-29-2025 10:00:00",
        "13-01-2026 10:00:00",
        "00-10-2026 10:00:00",
        "12-01-2026 24:00:00",
        "12-01-2026 10:60:00",
        "12-01-0000 10:00:00",
        "12-01-+026 10:00:00",
        "2026-12-01 10:00:00",
    };
    for (const std::string_view text : refused) EXPECT_EQ(DateTime::parse(text, save), std::nullopt) << text;
    EXPECT_EQ(DateTime::parse("12-01-2026 10:00:00", DateTime::kDayFormat), std::nullopt);
    EXPECT_EQ(DateTime::from(2023, 4, 31), std::nullopt);
    // Microseconds run from 0 to 999,999, so 1,000,000 is refused rather than carried into the
    // next second.
    EXPECT_EQ(DateTime::from(2026, 1, 1, 0, 0, 0, 1'000'000), std::nullopt);
}

TEST(DateTime, AddsAcrossMonthsYearsAndLeapDays) {
    EXPECT_EQ(at(2024, 2, 28, 12).addDays(1), at(2024, 2, 29, 12));
    EXPECT_EQ(at(2023, 2, 28, 12).addDays(1), at(2023, 3, 1, 12));
    EXPECT_EQ(at(2026, 12, 31, 23, 59, 59).addSeconds(1), at(2027, 1, 1));
    // Midnight less 1.5 s is 23:59:58.5 the day before: the text drops the half second and
    // microsecond() still holds it as 500,000.
    EXPECT_EQ(at(2027, 1, 1).addSeconds(-1.5).format(DateTime::kSaveFormat), "12-31-2026 23:59:58");
    EXPECT_EQ(at(2027, 1, 1).addSeconds(-1.5).microsecond(), 500'000);
    EXPECT_EQ(at(2026, 3, 1).addMinutes(90).addHours(-1), at(2026, 3, 1, 0, 30));
    EXPECT_EQ(at(2000, 1, 1).addDays(366 + 365), at(2002, 1, 1));

    EXPECT_DOUBLE_EQ(at(2026, 12, 29, 10).secondsSince(at(2026, 12, 28, 9, 59, 30)), 86430);
    EXPECT_DOUBLE_EQ(at(2026, 1, 1).secondsSince(at(2026, 1, 1, 0, 0, 10)), -10);
    EXPECT_EQ(at(2026, 6, 1, 13, 45, 2).date(), at(2026, 6, 1));
}

TEST(DateTime, StopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime().addMinutes(-15), DateTime::min());
    EXPECT_EQ(DateTime::max().addDays(1), DateTime::max());
    EXPECT_EQ(DateTime::max().format(DateTime::kSaveFormat), "12-31-9999 23:59:59");
    // 1e300 seconds cannot be held in a 64-bit count, so the amount has to be clamped first;
    // converting an out-of-range double to an integer is undefined in C++.
    EXPECT_EQ(DateTime::min().addSeconds(1e300), DateTime::max());
    EXPECT_GT(at(2026, 1, 1).secondsSince(DateTime::min()) / 60, 15) << "an unset time is long ago";
}

TEST(DateTime, KnowsTheDayOfWeek) {
    EXPECT_EQ(at(2026, 12, 29).dayOfWeek(), 2);  // a Tuesday
    EXPECT_EQ(at(1970, 1, 1).dayOfWeek(), 4);
    EXPECT_EQ(at(2000, 2, 29, 23, 59, 59).dayOfWeek(), 2);
    // Days count from Sunday as 0, so 3 January 2027, five days after Tuesday the 29th, gives (2 +
    // 5) % 7 = 0.
    EXPECT_EQ(at(2027, 1, 3).dayOfWeek(), 0);
    EXPECT_EQ(DateTime::min().dayOfWeek(), 1);
}

TEST(DateTime, CountsFromTheUnixEpoch) {
    EXPECT_EQ(DateTime::fromUnixMicroseconds(0), at(1970, 1, 1));
    EXPECT_EQ(DateTime::fromUnixMicroseconds(1'798'502'400'000'000), at(2026, 12, 29));
    EXPECT_EQ(at(2026, 12, 29).unixMicroseconds(), 1'798'502'400'000'000);
    // One microsecond before 0001-01-01 00:00:00, which lies at -62,135,596,800 s, so the result
    // is held at min().
    EXPECT_EQ(DateTime::fromUnixMicroseconds(-62'135'596'800'000'001), DateTime::min());
}

TEST(DateTime, OrdersByTime) {
    EXPECT_LT(at(2026, 12, 28, 23, 59, 59), at(2026, 12, 29));
    EXPECT_LT(DateTime::min(), at(1, 1, 1, 0, 0, 1));
    EXPECT_EQ(DateTime(), DateTime::min());
}

}  // namespace
}  // namespace ovandrel
