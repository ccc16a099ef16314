/*
 * Checks how a camera shake moves over time and how widgets adapt to a screen wider than the
 * design. The shake tests call the static CameraShake functions, step frames and read the camera's
 * local transform. The screen tests fit the screen first, then build bars, run a frame and compare
 * sizes and places.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/Screen.h"
#include "widgets/AspectRatioFixer.h"
#include "widgets/CameraShake.h"

namespace ovandrel {
namespace {

// The camera hangs under a rig because rest is checked in local coordinates, as the parent's
// origin.
class ShakeTest : public WidgetFixture {
protected:
    ShakeTest() {
        GameObject& rig = GameObject::create("rig");
        eye = &GameObject::create("camera", rig.transform());
        eye->addComponent<CameraShake>();
        frame();
    }

    GameObject* eye = nullptr;
};

TEST_F(ShakeTest, AShakeSwingsBothWaysTurningEveryAngleAndComesBackToRestAtTheOrigin) {
    // An off-centre start shows that the shake neither swings around the old place nor returns to
    // it: x must peak at 4, not 7, and end at 0.
    eye->transform().setLocalPosition({3, 1, 0});
    CameraShake::shake({1, 0, 0}, {4, 6, 10});
    float highest = 0;
    float lowest = 0;
    double highAt = 0;
    double lowAt = 0;
    Vec3 turnedMost{0};
    const double from = engine.time().now();
    // The loop has to outlast the shake, because rest is checked straight after it.
    for (int i = 0; i < 45; ++i) {
        frame();
        const float x = eye->transform().localPosition().x;
        // The strict comparison keeps the time at which a peak was first reached, counted from the
        // shake.
        if (x > highest) highest = x, highAt = engine.time().now() - from;
        if (x < lowest) lowest = x, lowAt = engine.time().now() - from;
        const Vec3 turned = eye->transform().localEulerAngles();
        // Keeps all three angles of the frame with the largest z, so x and y pass only if they
        // peak along with it: {4, 6, 10} gives {2, 3, 5}.
        if (turned.z > turnedMost.z) turnedMost = turned;
    }
    EXPECT_NEAR(highest, 4, 0.05f);
    EXPECT_NEAR(highAt, 0.2, 0.03);
    EXPECT_NEAR(lowest, -4, 0.05f);
    EXPECT_NEAR(lowAt, 0.4, 0.03);
    EXPECT_NEAR(turnedMost.x, 2, 0.05f) << "half the force at the peak, about every axis";
    EXPECT_NEAR(turnedMost.y, 3, 0.05f);
    EXPECT_NEAR(turnedMost.z, 5, 0.05f);
    EXPECT_EQ(eye->transform().localPosition(), Vec3(0)) << "at rest at its parent's origin";
    EXPECT_EQ(eye->transform().localEulerAngles(), Vec3(0));
}

TEST_F(ShakeTest, ShakesInOneFrameAddUpAndAQuakeOnlyBobs) {
    CameraShake::shake({1, 0, 0}, Vec3(0));
    // Read without a frame in between: a shake moves the camera at once, and the second call must
    // double that offset.
    const float alone = eye->transform().localPosition().x;
    CameraShake::shake({1, 0, 0}, Vec3(0));
    EXPECT_FLOAT_EQ(eye->transform().localPosition().x, 2 * alone);
    // Both shakes must have died down first, since the quake is held to an x of exactly 0.
    play(1);

    eye->transform().setLocalRotation(5);
    CameraShake::earthquake(2);
    float furthest = 0;
    for (int i = 0; i < 110; ++i) {
        frame();
        EXPECT_EQ(eye->transform().localPosition().x, 0);
        EXPECT_EQ(eye->transform().localRotation(), 5);
        // The absolute value counts a bob upwards and downwards alike.
        furthest = std::max(furthest, std::abs(eye->transform().localPosition().y));
    }
    EXPECT_GT(furthest, 2);
    play(1);
    EXPECT_EQ(eye->transform().localPosition(), Vec3(0));
}

// The screen is measured once a game, and CTest gives each test a process of its own.
TEST_F(WidgetFixture, ADesignShapedScreenChangesNothing) {
    Screen::fit({720, 1280});
    UiSprite& bar = child("bar", root.transform()).addComponent<UiSprite>();
    bar.setSize({300, 80});
    bar.gameObject().addComponent<AspectRatioFixer>();
    // Gives the fixer its chance to act, so that an unchanged size says something.
    frame();
    EXPECT_FALSE(AspectRatioFixer::needFix());
    EXPECT_EQ(bar.size(), Vec2(300, 80));
}

TEST_F(WidgetFixture, AWiderScreenStretchesOrSpreadsByHowMuchWiderItIs) {
    // The width to height ratio is 0.75 here against 720 / 1280 = 0.5625 in the design, which
    // makes the rate 0.75 / 0.5625 = 1.3333.
    Screen::fit({768, 1024});
    using Type = AspectRatioFixer::fixerType;
    struct Case {
        Type type;
        Vec2 size;
        Vec3 scale;
        float childX;
    };
    // Widened, 300 becomes 400 and a child at -120 goes to -160. Scaling the transform leaves both
    // numbers alone, since size and local place are measured inside it. Height 80 and y 30 never
    // change.
    const Case cases[] = {
        {Type::scaleThis, {400, 80}, Vec3(1), -120},
        {Type::scaleThisAndChildren, {300, 80}, {4.0f / 3, 1, 1}, -120},
        {Type::repositionChildren, {300, 80}, Vec3(1), -160},
        {Type::scaleThisAndRepositionChildren, {400, 80}, Vec3(1), -160},
    };
    std::vector<UiSprite*> bars;
    for (const Case& each : cases) {
        UiSprite& bar = child("bar", root.transform()).addComponent<UiSprite>();
        bar.setSize({300, 80});
        child("item", bar.transform()).transform().setLocalPosition({-120, 30, 0});
        bar.gameObject().addComponent<AspectRatioFixer>().type = each.type;
        bars.push_back(&bar);
    }
    frame();
    EXPECT_NEAR(AspectRatioFixer::fixRate(), 1.3333f, 0.0001f);
    // Bars were added in the order of the cases, so one index serves both, and it is printed to
    // name a failing row.
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i]->size(), cases[i].size) << i;
        EXPECT_NEAR(bars[i]->transform().localScale().x, cases[i].scale.x, 0.0001f) << i;
        EXPECT_NEAR(bars[i]->transform().child(0).localPosition().x, cases[i].childX, 0.001f) << i;
        EXPECT_EQ(bars[i]->transform().child(0).localPosition().y, 30) << i;
    }
}

}  // namespace
}  // namespace ovandrel
