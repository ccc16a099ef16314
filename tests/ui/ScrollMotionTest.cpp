/*
 * Steps a list's scrolling motion by hand, in frames of a sixtieth of a second and with no
 * interface around it. A finger is a press, then drags with a step after each, then a release;
 * further steps play the glide or the spring back. The fixture's offsets run from 0 to 1000.
 */
#include <gtest/gtest.h>

#include "ui/input/ScrollMotion.h"

namespace ovandrel {
namespace {

constexpr float kFrame = 1.0f / 60;

class ScrollMotionTest : public ::testing::Test {
protected:
    ScrollMotionTest() { motion.setRange(0, 1000); }

    // Drags the list by `perFrame` for `frames` frames, then lets go.
    void flick(float perFrame, int frames) {
        motion.press();
        for (int i = 0; i < frames; ++i) {
            // The step after each drag lets time pass, so the movement has a speed: 10 a frame is
            // 600 units a second.
            motion.drag(perFrame);
            motion.step(kFrame);
        }
        motion.release();
    }

    // Runs until the list rests; returns the seconds it took.
    float settle() {
        float seconds = 0;
        // The cap of 30 seconds ends the loop even if the motion never rests.
        while (motion.moving() && seconds < 30) {
            motion.step(kFrame);
            seconds += kFrame;
        }
        return seconds;
    }

    ScrollMotion motion;
};

TEST_F(ScrollMotionTest, AFlickGlidesOnAndComesToRest) {
    flick(10, 6);
    // Six drags of 10; inside the range the list follows the finger exactly.
    EXPECT_FLOAT_EQ(motion.offset(), 60);
    const float afterRelease = motion.offset();
    motion.step(kFrame);
    EXPECT_GT(motion.offset(), afterRelease);
    const float seconds = settle();
    EXPECT_GT(motion.offset(), 150);
    EXPECT_LT(motion.offset(), 1000);
    EXPECT_GT(seconds, 0.5f);
    EXPECT_LT(seconds, 5.0f);
}

TEST_F(ScrollMotionTest, AFingerThatStopsBeforeLettingGoLeavesNoGlide) {
    motion.press();
    motion.drag(50);
    motion.step(kFrame);
    for (int i = 0; i < 12; ++i) motion.step(kFrame);  // resting for a fifth of a second
    motion.release();
    settle();
    EXPECT_NEAR(motion.offset(), 50, 1);
}

TEST_F(ScrollMotionTest, PulledPastAnEndItResistsAndSpringsBack) {
    flick(-20, 10);
    EXPECT_LT(motion.offset(), 0);
    EXPECT_GT(motion.offset(), -200);  // the finger went 200 past the end, the list less
    settle();
    EXPECT_FLOAT_EQ(motion.offset(), 0);
}

TEST_F(ScrollMotionTest, AFastFlickTowardsTheEndStopsThere) {
    motion.jumpTo(950);
    // The finger alone would take the list to 950 + 3 * 40 = 1070, beyond the end at 1000.
    flick(40, 3);
    settle();
    EXPECT_FLOAT_EQ(motion.offset(), 1000);
    EXPECT_FALSE(motion.moving());
}

TEST_F(ScrollMotionTest, APressStopsTheGlide) {
    flick(30, 4);
    motion.step(kFrame);
    motion.press();
    const float caught = motion.offset();
    // Half a second with the finger down and still must not move the list.
    for (int i = 0; i < 30; ++i) motion.step(kFrame);
    EXPECT_FLOAT_EQ(motion.offset(), caught);
}

TEST_F(ScrollMotionTest, ShortContentRestsAtItsStart) {
    // An end before the start stands for content shorter than its view, which can only rest at 0.
    motion.setRange(0, -300);
    motion.push(800);
    settle();
    EXPECT_FLOAT_EQ(motion.offset(), 0);
}

}  // namespace
}  // namespace ovandrel
