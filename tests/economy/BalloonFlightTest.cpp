/*
 * Flies the balloon frame by frame and checks its path, its end and its return. StartBallon()
 * leads to a list of waypoints, three dice to a point, and the flight spends an equal share of its
 * life between neighbouring ones. When the life is over the balloon is hidden, and the component
 * waits before sending it again.
 */
#include <gtest/gtest.h>

#include "base/Random.h"
#include "economy/shops/RewardedAdBalloon.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

/// A balloon over an empty scene, flying through a box of 100 units with dice that the test loads.
class BalloonFlightTest : public EngineFixture {
protected:
    // Sets the fields before the tests run their first frame on the component. The box is centred
    // on the origin: a die of 0 gives -50 on an axis and 1 gives 50.
    RewardedAdBalloon& balloon(int waypoints) {
        GameObject& holder = GameObject::create("adBalloon");
        GameObject& art = GameObject::create("balloon", holder.transform());
        art.addComponent<UiSprite>();
        RewardedAdBalloon& made = holder.addComponent<RewardedAdBalloon>();
        made.balloon = art;
        made.samplePosCount = waypoints;
        made.rangeSize = Vec3(100);
        return made;
    }
};

TEST_F(BalloonFlightTest, TheFlightPassesEachWaypointInItsShareOfTheLifeAndEnds) {
    RewardedAdBalloon& flight = balloon(5);
    frame();
    // Fifteen dice make five points that swing between -50 and 50, which makes four legs of 1.25 s
    // in a life of 5 s.
    Random::game().script({0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0});
    flight.StartBallon();
    frame();
    ASSERT_EQ(flight.waypoints().size(), 5u);
    EXPECT_EQ(flight.waypoints()[1], Vec3(50));
    // One frame has already run since the start, so it is taken off the quarter.
    play(1.25 - 1.0 / 60);
    EXPECT_NEAR(flight.expected().x, 50, 1) << "at waypoint 1 after a quarter of the life";
    play(1.25);
    EXPECT_NEAR(flight.expected().x, -50, 1);
    play(2.5);
    EXPECT_FALSE(flight.flying());
    EXPECT_FALSE(flight.balloon->activeSelf());
}

TEST_F(BalloonFlightTest, OneWaypointStillMakesAFlightAndASecondBalloonGoes) {
    RewardedAdBalloon& flight = balloon(1);
    // Held by a Handle because the second balloon is destroyed, which would leave a plain
    // reference dangling.
    const Handle<RewardedAdBalloon> second = balloon(5);
    frame();
    EXPECT_EQ(RewardedAdBalloon::instance(), &flight);
    EXPECT_FALSE(second) << "one balloon to a scene";
    flight.StartBallon();
    frame();
    // A single point is raised to two, as a flight needs both a start and an end.
    EXPECT_EQ(flight.waypoints().size(), 2u);
}

TEST_F(BalloonFlightTest, AHolderHiddenAndShownAgainSeesTheBalloonWithinFourMinutes) {
    RewardedAdBalloon& flight = balloon(5);
    GameObject& holder = flight.gameObject();
    const auto comesWithinTheLongestWait = [&] {
        for (int second = 0; second <= RewardedAdBalloon::kLongestWait; ++second) {
            if (flight.flying()) return true;
            play(1);
        }
        return false;
    };
    for (const bool midFlight : {false, true}) {
        frame();
        if (midFlight) {
            flight.StartBallon();
            play(1);
            ASSERT_TRUE(flight.balloon->activeSelf());
        }
        // As the tutorial's opening hides the whole HUD, and shows it minutes later.
        holder.setActive(false);
        play(300);
        holder.setActive(true);
        EXPECT_FALSE(flight.balloon->activeSelf()) << "mid-flight " << midFlight << ": none left standing";
        EXPECT_FALSE(flight.flying());
        EXPECT_TRUE(comesWithinTheLongestWait()) << "mid-flight " << midFlight;
        // Lets the flight of this round end before the next round begins.
        play(10);
    }
}

}  // namespace
}  // namespace ovandrel
