/*
 * Checks the text made from numbers: N0 rounds to a whole number and groups it in threes, F1 keeps
 * one decimal without grouping, and shortest writes a float so that it reads back as the same
 * value.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>

#include "base/NumberFormat.h"

namespace ovandrel {
namespace {

TEST(NumberFormat, GroupsWholeNumbers) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // The lowest int64 has a magnitude one above the highest, so negating it as a signed value
    // would overflow. The minus sign takes no part in the grouping, as -999 shows.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {12480, "12,480"},
        {-1000, "-1,000"},
        {-999, "-999"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormat::N0(c.value), c.text) << c.value;
}

TEST(NumberFormat, RoundsRealsHalfAwayFromZero) {
    EXPECT_EQ(NumberFormat::N0(1499.5), "1,500");
    EXPECT_EQ(NumberFormat::N0(-1499.5), "-1,500");
    EXPECT_EQ(NumberFormat::N0(2.4), "2");
    // A negative that rounds to zero loses its sign, here and in F1(-0.04).
    EXPECT_EQ(NumberFormat::N0(-0.4), "0");
    EXPECT_EQ(NumberFormat::N0(1e15), "1,000,000,000,000,000");

    // 12.25 and 0.25 are exact in binary, so they are true ties; rounding half to even would give
    // 12.2 and 0.2.
    EXPECT_EQ(NumberFormat::F1(12.25), "12.3");
    EXPECT_EQ(NumberFormat::F1(0.25), "0.3");
    EXPECT_EQ(NumberFormat::F1(99.94), "99.9");
    EXPECT_EQ(NumberFormat::F1(100), "100.0");
    EXPECT_EQ(NumberFormat::F1(12480.5), "12480.5");
    EXPECT_EQ(NumberFormat::F1(-3.16), "-3.2");
    EXPECT_EQ(NumberFormat::F1(-0.04), "0.0");
}

TEST(NumberFormat, ShortestFloatTextReadsBack) {
    EXPECT_EQ(NumberFormat::shortest(0.1f), "0.1");
    EXPECT_EQ(NumberFormat::shortest(1.0f), "1");
    EXPECT_EQ(NumberFormat::shortest(-2.5f), "-2.5");
    for (const float value : {0.3f, 1.0f / 3, 123456.79f, 7.0e-8f, 3.4e38f}) {
        const std::string text = NumberFormat::shortest(value);
        float back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value) << text;
    }
}

}  // namespace
}  // namespace ovandrel
