/*
 * Checks how touches on the farm view become camera pans and swipes, or go to an object under the
 * finger. Each test plays a finger by pressing, moving and lifting over simulated frames, then
 * reads the camera's x, the travel still owed in momentum and the recorded swipes. Dragging left
 * moves the camera right, and travel is paid out at a capped speed, so camera position and
 * momentum have to be read together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FarmFixture.h"

namespace ovandrel {
namespace {

/// Writes down the swipes that the farm view reports.
struct Swipes : Tracked {
    std::vector<bool> vertical;
    std::vector<bool> horizontal;
    void onVertical(bool down) { vertical.push_back(down); }
    void onHorizontal(bool left) { horizontal.push_back(left); }
};

class TouchBackgroundTest : public FarmFixture {
protected:
    TouchBackgroundTest() {
        // With 0.01 units per pixel a drag of 300 pixels is worth 3 units, and the cap of 2 units
        // a second spreads them over 1.5 seconds. The distances expected below follow from these
        // two values.
        background->CamSpeed = 0.01f;
        background->MaxSpeed = 2;
        background->GestureVertical.connect(bindTo(swipes, &Swipes::onVertical));
        background->GestureHorizontal.connect(bindTo(swipes, &Swipes::onHorizontal));
        play(2);  // past the first swipe's cooldown
    }

    Swipes swipes;
    // The camera starts at x = 0, so a press here falls on objects placed at the world's origin.
    const Vec2 centre = Screen::size() / 2.0f;
};

TEST_F(TouchBackgroundTest, AHeldObjectGetsTheWholeTouchAndNeitherPansNorSwipes) {
    PressLog& log = thing("sheep", {0, 0, 0}).addComponent<PressLog>();
    drag(centre, centre + Vec2(-300, -400));
    release();
    play(1);

    EXPECT_EQ(log.events.front(), "press");
    EXPECT_EQ(log.events.back(), "release");
    // A drag without a step count makes ten moves, and the held object must receive each one.
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "drag"), 10);
    EXPECT_FALSE(background->touched);
    EXPECT_EQ(cameraX(), 0);
    EXPECT_TRUE(swipes.vertical.empty());
    EXPECT_TRUE(swipes.horizontal.empty());
}

TEST_F(TouchBackgroundTest, WithGesturesAlwaysOnAHeldObjectAlsoSwipesAndPans) {
    background->GestureAlwaysOn = true;
    PressLog& log = thing("sheep", {0, 0, 0}).addComponent<PressLog>();
    drag(centre, centre + Vec2(-100, -300), 2);
    release();

    EXPECT_EQ(log.events.back(), "release");
    EXPECT_EQ(swipes.vertical, std::vector<bool>{true});
    // The 100 pixels across are worth 1 unit. Part may already be travelled and the rest still
    // owed, so the sum is checked.
    EXPECT_GT(cameraX() + background->momentum, 0.99f);
}

TEST_F(TouchBackgroundTest, OnlyObjectsOnTheMaskedLayersWithinReachAreTouched) {
    // Both objects lie under the finger. One is too far away in depth, the other is on a layer
    // outside the mask.
    PressLog& far = thing("far", {0, 0, 150}).addComponent<PressLog>();
    GameObject& other = thing("other layer", {0, 0, 0});
    other.setLayer(kTouchable + 1);
    PressLog& unmasked = other.addComponent<PressLog>();

    press(centre);
    release();

    EXPECT_TRUE(far.events.empty());
    EXPECT_TRUE(unmasked.events.empty());
}

TEST_F(TouchBackgroundTest, AQuickFlingGlidesOnAtTheCappedSpeedUntilItsTravelIsDone) {
    drag(centre, centre + Vec2(-300, 0), 3);
    release();
    const float afterFling = cameraX();
    play(0.5);
    // Half a second at 2 units a second gives 1 unit, and the glide ends at the full 3 units of
    // the drag.
    EXPECT_NEAR(cameraX() - afterFling, 1.0f, 0.02f);
    play(2);
    EXPECT_NEAR(cameraX(), 3.0f, 1e-3f);
}

// The rest of 0.2 seconds is what differs from the fling: lifting then discards the travel still
// owed, so the camera stops short of 3.
TEST_F(TouchBackgroundTest, AFingerThatRestsBeforeLiftingStopsTheCameraAtOnce) {
    drag(centre, centre + Vec2(-300, 0), 3);
    play(0.2);
    release();
    const float atLift = cameraX();
    play(2);
    EXPECT_EQ(cameraX(), atLift);
    EXPECT_LT(atLift, 3.0f);
}

TEST_F(TouchBackgroundTest, TurningBackDropsTheTravelLeftInTheFirstDirection) {
    drag(centre, centre + Vec2(-300, 0), 1);
    moveTo(centre + Vec2(-200, 0));
    release();
    // The first move owes 3 units but runs for one frame, 2/60 of a unit. The finger then turns
    // back 100 pixels, worth -1. What remains is -1 less the part already travelled, with nothing
    // left of the first 3.
    EXPECT_FLOAT_EQ(background->momentum, -1.0f - (cameraX() - 2.0f / 60));
    play(3);
    EXPECT_NEAR(cameraX(), 2.0f / 60 - 1.0f, 1e-3f);
}

TEST_F(TouchBackgroundTest, TheCameraBouncesOffTheRightEndAndStaysUntilPushedTheOtherWay) {
    background->right->transform().setPosition({10, 0, 0});
    background->MaxSpeed = 20;
    // The 1000 pixels ask for 10 units, more than the end at x = 10 allows with half the view in
    // front of the camera.
    drag(centre, centre + Vec2(-1000, 0), 2);
    release();
    play(3);

    EXPECT_EQ(background->bounce, 2);
    EXPECT_FALSE(background->right->stop);
    const float rest = cameraX();
    EXPECT_LT(rest + camera->viewSize().x / 2, 10.0f);
    EXPECT_GT(rest, 3.0f);

    // A further push to the right must not move the camera at all. The opposite drag of 100 pixels
    // clears the bounce and moves it one unit left.
    drag(centre, centre + Vec2(-300, 0), 3);
    release();
    play(1);
    EXPECT_EQ(cameraX(), rest);

    drag(centre, centre + Vec2(100, 0), 1);
    release();
    play(1);
    EXPECT_EQ(background->bounce, 0);
    EXPECT_NEAR(cameraX(), rest - 1, 1e-3f);
}

TEST_F(TouchBackgroundTest, AVerticalSwipeFiresOncePerPressAndWaitsOutTheCooldown) {
    drag(centre, centre + Vec2(0, -200));
    drag(centre, centre + Vec2(0, -100));
    EXPECT_EQ(swipes.vertical, std::vector<bool>{true});

    // The cooldown holds this swipe back but does not use up the press: once the second has
    // passed, a small further move of the same finger fires it.
    drag(centre, centre + Vec2(0, 200), 2);
    EXPECT_EQ(swipes.vertical.size(), 1u) << "within a second of the last swipe";
    play(1);
    moveTo(centre + Vec2(0, 210));
    EXPECT_EQ(swipes.vertical, (std::vector<bool>{true, false}));
    release();
}

TEST_F(TouchBackgroundTest, SwipesAreReadByTheirLongerAxis) {
    struct Case {
        Vec2 travel;
        bool upIsRight;
        std::vector<bool> vertical;
        std::vector<bool> horizontal;
    };
    // Equal travel on both axes counts as horizontal. A vertical travel of 100 is too short, while
    // 100 across is enough. With UpIsRight set, no vertical swipe is reported.
    const Case cases[] = {
        {{-100, 20}, false, {}, {true}}, {{100, 100}, false, {}, {false}}, {{10, 140}, false, {false}, {}},
        {{20, 100}, false, {}, {}},      {{-30, 120}, true, {}, {true}},   {{0, 300}, true, {}, {}},
    };
    for (const Case& each : cases) {
        swipes.vertical.clear();
        swipes.horizontal.clear();
        background->UpIsRight = each.upIsRight;
        // Waits out the cooldown, or the swipe of one case would silence the next.
        play(1.1);
        drag(centre, centre + each.travel, 1);
        release();
        EXPECT_EQ(swipes.vertical, each.vertical) << each.travel.x << "," << each.travel.y;
        EXPECT_EQ(swipes.horizontal, each.horizontal) << each.travel.x << "," << each.travel.y;
    }
}

TEST_F(TouchBackgroundTest, ASwipePansAndAPressAtTheOriginArmsNone) {
    drag(centre, centre + Vec2(-100, -300), 1);
    release();
    EXPECT_EQ(swipes.vertical.size(), 1u);
    EXPECT_LT(background->momentum + cameraX(), 1.0f + 1e-4f);
    EXPECT_GT(cameraX(), 0);

    // After this wait the cooldown cannot be the reason that the second drag fires nothing; its
    // start at (0, 0) is.
    play(1.1);
    drag({0, 0}, {0, 400}, 2);
    release();
    EXPECT_EQ(swipes.vertical.size(), 1u);
}

TEST_F(TouchBackgroundTest, PanningOffGathersTravelThatSwitchingItOnForgets) {
    background->SetDraggable(false);
    drag(centre, centre + Vec2(-300, 0), 3);
    release();
    play(1);
    EXPECT_EQ(cameraX(), 0);
    // The whole travel of 300 · 0.01 = 3 is still owed after a second. Switching panning on must
    // drop it, or the camera would jump into motion without a finger.
    EXPECT_FLOAT_EQ(background->momentum, 3);

    background->SetDraggable(true);
    play(1);
    EXPECT_EQ(cameraX(), 0);
}

TEST_F(TouchBackgroundTest, TheReceiverTakesTheTouchesThatFallThroughTheInterface) {
    EXPECT_EQ(TouchRouter::shared().fallThrough(), &background->gameObject());
    TouchRouter::shared().setFallThrough(nullptr);
    TouchBackground::GetFallThrough();
    EXPECT_EQ(TouchRouter::shared().fallThrough(), &background->gameObject());
}

TEST_F(TouchBackgroundTest, TheMovableBoundSpansEveryAreaBox) {
    background->MovableArea.push_back(&area({15, 8, 0}, {4, 2, 10}));
    // The new box reaches x = 15 + 4/2 = 17 and y = 8 + 2/2 = 9. The vector holds the largest x,
    // smallest x, largest y and smallest y; -10 and -5 come from the fixture's own area.
    EXPECT_EQ(TouchBackground::MovableBound(), glm::vec4(17, -10, 9, -5));
    EXPECT_EQ(TouchBackground::MaxY(), 9);
    EXPECT_EQ(TouchBackground::MinY(), -5);
}

}  // namespace
}  // namespace ovandrel
