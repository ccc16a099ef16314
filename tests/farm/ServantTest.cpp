/*
 * Drives a Servant frame by frame and watches its walker go between walking and resting. figure()
 * dresses one in the world, frame() and play() from the fixture advance time, and until() waits
 * for a state. Free ground is controlled by placing or destroying a wide Draggable, since a walk
 * needs a spot that nothing else covers. The remaining tests carry the figure, hide it and make it
 * sick.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "SheepFixture.h"
#include "engine/Animator.h"
#include "farm/Servant.h"
#include "farm/look/Puppet.h"
#include "farm/look/Rig.h"
#include "farm/look/RigLooks.h"

namespace ovandrel {
namespace {

class ServantTest : public SheepFixture {
protected:
    static constexpr float kIdleTime = 5;

    /// Edward, standing at `at`; he starts in the next frame.
    Servant& figure(Vec3 at = {0, 0, 0}) {
        GameObject& object = GameObject::create("servant");
        object.transform().setPosition(at);
        Servant& made = Servant::equip(object, Puppet::dress(object, Rig::figure(), *RigLooks::figure("CHAR_ED")));
        made.idleTime = kIdleTime;
        return made;
    }

    /// A wide object that no one may overlap, over the whole movable area.
    Draggable& crowd() { return draggable("crowd", {0, 0, 0}, true, {60, 60, 1}); }

    /// Frames until the figure's state is `state`, at most `seconds`; the time it took.
    double until(const Servant& servant, AiState state, double seconds) {
        // Running out of time returns just like success, so a caller that depends on the state
        // must check it afterwards. A state already reached returns 0 without running a frame.
        double waited = 0;
        while (servant.walker.state != state && waited < seconds) {
            frame();
            waited += 1.0 / 60;
        }
        return waited;
    }

    bool walking(const Servant& servant) const { return servant.walker.puppet->animator().getBool("walk"); }
};

TEST_F(ServantTest, SetsOffAtOnceAndRestsItsIdleTimeAfterEachWalk) {
    Servant& edward = figure();
    frame();
    EXPECT_NE(edward.walker.destination, Vec3(0)) << "no wait for the first pass";
    EXPECT_NE(edward.transform().position(), Vec3(0));

    until(edward, AiState::idle, 5);
    ASSERT_EQ(edward.walker.state, AiState::idle);
    // A walker counts as arrived within the square root of 0.1, about 0.316, so it may stop short
    // of its destination; 0.4 leaves some room.
    EXPECT_LT(glm::distance(edward.transform().position(), edward.walker.destination), 0.4f);
    EXPECT_FALSE(walking(edward));
    const double rested = until(edward, AiState::walk, kIdleTime + 5);
    // The margin of 0.02 covers one frame of 1/60, about 0.017 seconds, as until() counts whole
    // frames.
    EXPECT_GE(rested, kIdleTime - 0.02);
    EXPECT_LE(rested, kIdleTime + Walker::kLongestPause + 0.02) << "the next pass after the rest sets off";
}

TEST_F(ServantTest, WithNoFreeSpotNearItRestsAndTriesAgainAfterItsIdleTime) {
    // The crowd has to stand before the figure's first frame, or he would find a spot and set off
    // at once.
    Draggable& others = crowd();
    Servant& edward = figure();
    frame();
    EXPECT_EQ(edward.walker.state, AiState::idle);
    const Vec3 stood = edward.transform().position();

    others.gameObject().destroy();
    // This stops 0.1 seconds short of the rest's end. The freed ground alone must not cut the rest
    // short.
    play(kIdleTime - 0.1);
    EXPECT_EQ(edward.walker.state, AiState::idle) << "resting, though the way is free";
    EXPECT_EQ(edward.transform().position(), stood);
    // What is left is the last 0.1 seconds of rest plus at most one pause between passes.
    until(edward, AiState::walk, Walker::kLongestPause + 0.2);
    EXPECT_EQ(edward.walker.state, AiState::walk);
}

TEST_F(ServantTest, CarriedItWalksInTheAirFourTimesAsFastAndPutDownItSetsOffOrRests) {
    Servant& edward = figure();
    play(0.5);
    edward.onPress(true);
    EXPECT_TRUE(edward.isPicked());
    EXPECT_TRUE(walking(edward));
    EXPECT_EQ(edward.walker.puppet->animator().speed, Walker::kHeldPlayback);
    const Vec3 held = edward.transform().position();
    play(1);
    // The walk animation plays on while the position stands still.
    EXPECT_EQ(edward.transform().position(), held) << "it walks on no ground while held";
    EXPECT_EQ(inspected, 0) << "nothing to inspect";

    edward.onPress(false);
    EXPECT_FALSE(edward.isPicked());
    EXPECT_EQ(edward.walker.puppet->animator().speed, 1);
    EXPECT_EQ(edward.walker.state, AiState::walk);

    crowd();
    frame();
    edward.onPress(true);
    // No frame runs between picking up and putting down, so the choice to rest is made by the
    // release itself.
    edward.onPress(false);
    EXPECT_EQ(edward.walker.state, AiState::idle) << "put down in a crowd";
}

TEST_F(ServantTest, AHiddenFigureHoldsNoGroundAndWalksAgainWhenShownAgain) {
    Servant& edward = figure();
    Draggable& sheep = draggable("sheep", {6, 3, 0}, true);
    play(8);
    // Asks on behalf of the sheep whether the spot is free. The figure's position is read anew at
    // each call, so the answer follows him as he moves.
    const auto freeWhereHeStands = [&] {
        return TouchBackground::CloseWalkable(sheep, edward.transform().position(), 0.5f, 1).canWalk;
    };
    EXPECT_FALSE(freeWhereHeStands());
    edward.gameObject().setActive(false);
    play(1);
    EXPECT_TRUE(freeWhereHeStands()) << "another character was chosen";

    edward.gameObject().setActive(true);
    // He holds his ground again as soon as he is shown, before any frame has run.
    EXPECT_FALSE(freeWhereHeStands());
    const Vec3 shownAt = edward.transform().position();
    // Long enough for a full rest and two pauses, so he must have moved even if he was resting
    // when hidden.
    play(kIdleTime + 2 * Walker::kLongestPause);
    EXPECT_NE(edward.transform().position(), shownAt);
}

TEST_F(ServantTest, ASickFigureShowsItsOverlayUntilCured) {
    Servant& edward = figure();
    edward.status = Servant::kSick;
    ASSERT_NE(edward.mask, nullptr);
    frame();
    EXPECT_TRUE(edward.mask->activeSelf());
    edward.Cure();
    // Cure() hides the overlay at once, without waiting for a frame.
    EXPECT_FALSE(edward.mask->activeSelf());
    EXPECT_EQ(edward.status, Servant::kWell);
}

}  // namespace
}  // namespace ovandrel
