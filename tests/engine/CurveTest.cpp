/*
 * Checks curves and gradients at their keys, between them, past their ends and with no keys at
 * all.
 */
#include <gtest/gtest.h>

#include "engine/Curve.h"
#include "engine/Gradient.h"

namespace ovandrel {
namespace {

TEST(CurveTest, FlatKeysEaseSmoothlyFromOneToTheNext) {
    const Curve shake{{0, 0.5f}, {0.33f, 1}, {0.66f, 0}, {1, 0.5f}};
    struct Case {
        float time;
        float value;
    };
    // A cubic with zero slope at both ends: at time 0.1, s is about 0.303, the weight about 0.22
    // and the value about 0.61.
    const auto smooth = [](float a, float b, float s) { return a + (b - a) * (3 * s * s - 2 * s * s * s); };
    const Case cases[] = {
        {-1, 0.5f},
        {0, 0.5f},
        {0.33f, 1},
        {0.66f, 0},
        {2, 0.5f},
        {0.1f, smooth(0.5f, 1, 0.1f / 0.33f)},
        {0.5f, smooth(1, 0, (0.5f - 0.33f) / 0.33f)},
    };
    for (const Case& each : cases) EXPECT_NEAR(shake(each.time), each.value, 1e-5f) << "at " << each.time;
}

TEST(CurveTest, SlopesBendTheWayAndKeysKeepTheirOrder) {
    // The slope is 2 throughout; flat keys would ease to 0.625 at time 0.5 instead of 1.
    const Curve line = Curve::linear(0, 0, 2, 4);
    EXPECT_NEAR(line(0.5f), 1, 1e-5f);
    EXPECT_NEAR(line(1.5f), 3, 1e-5f);

    // The keys are given latest first, so index 1 holds the added key only if they are sorted by
    // time.
    Curve bounce{{1, 1}, {0, 0}};
    bounce.addKey({0.5f, 1.2f});
    EXPECT_EQ(bounce.keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(bounce(0.5f), 1.2f);
    EXPECT_FLOAT_EQ(bounce.duration(), 1);
    EXPECT_EQ(Curve()(3), 0);
}

TEST(GradientTest, BlendsColoursAndOpacitySeparately) {
    // Opacity has its own key times: it reaches 0 at 0.5, halfway through the colour blend, and
    // stays there.
    const Gradient fade{{{0, Color::rgb(0xFF0000)}, {1, Color::rgb(0x0000FF)}}, {{0, 1}, {0.5f, 0}}};
    EXPECT_EQ(fade(0), Color::rgb(0xFF0000));
    const Color middle = fade(0.5f);
    EXPECT_FLOAT_EQ(middle.r, 0.5f);
    EXPECT_FLOAT_EQ(middle.b, 0.5f);
    EXPECT_FLOAT_EQ(middle.a, 0);
    EXPECT_FLOAT_EQ(fade(0.25f).a, 0.5f);
    EXPECT_EQ(fade(7), Color::rgb(0x0000FF, 0));
    EXPECT_EQ(Gradient()(0.3f), kWhite);
}

}  // namespace
}  // namespace ovandrel
