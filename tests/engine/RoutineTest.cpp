/*
 * Checks when routines start, wait, go on and end. Worker's routines write a word to a shared list
 * at each stage, and the tests play frames and compare that list with the stages expected so far.
 * Starting a routine runs it up to its first wait, and later stages need frames to pass. The cases
 * cover scaled and unscaled time, conditions, flags, nested routines, stopping, hiding and
 * exceptions.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/GameObject.h"

namespace ovandrel {
namespace {

using Steps = std::vector<std::string>;

// Routines that write down how far they have come.
class Worker : public Component {
public:
    explicit Worker(Steps& steps) : steps(steps) {}

    Steps& steps;
    bool replied = false;
    int polls = 0;

    Routine waitSeconds(float first, float second) {
        steps.push_back("begun");
        co_await seconds(first);
        steps.push_back("first");
        co_await unscaledSeconds(second);
        steps.push_back("second");
    }

    Routine waitFrames() {
        co_await nextFrame();
        steps.push_back("frame");
        // The first check comes in the frame after this wait begins, not at once. With "frame"
        // written in frame 1, the checks fall in frames 2, 3 and 4.
        co_await until([this] { return ++polls == 3; });
        steps.push_back("condition");
        // The flag is a member, so it lives as long as the component while the routine waits on
        // it.
        co_await untilSet(replied);
        steps.push_back("reply");
    }

    Routine inner() {
        steps.push_back("inner begun");
        co_await nextFrame();
        steps.push_back("inner ended");
    }

    Routine outer() {
        co_await inner();
        steps.push_back("outer ended");
    }

    Routine failing() {
        co_await nextFrame();
        throw std::runtime_error("the routine broke");
    }

    Routine failingInside() {
        // The exception thrown in the inner routine comes out of this wait, so the line after it
        // is not reached.
        co_await failing();
        steps.push_back("never");
    }

    Routine forever() {
        for (;;) {
            co_await nextFrame();
            steps.push_back("tick");
        }
    }
};

class RoutineTest : public EngineFixture {
protected:
    // Must stand before worker, whose initializer hands this list to the component by reference.
    Steps steps;
    GameObject& object = GameObject::create("worker");
    Worker& worker = object.addComponent<Worker>(steps);
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenWaitsScaledAndUnscaledTime) {
    worker.startRoutine(worker.waitSeconds(1, 1));
    EXPECT_EQ(steps, Steps{"begun"});

    engine.time().setScale(0.5f);
    play(1.5);
    EXPECT_EQ(steps, Steps{"begun"}) << "only 0.75 s of scaled time has passed";
    // The total of 2.05 s at half speed makes 1.025 s of scaled time, enough for the first wait.
    play(0.55);
    EXPECT_EQ(steps, (Steps{"begun", "first"}));

    engine.time().setScale(0);
    // The unscaled wait began about 2 s into play, so some 0.95 s of it have passed after this and
    // 1.15 s after the next stretch.
    play(0.9);
    EXPECT_EQ(steps.size(), 2u);
    play(0.2);
    EXPECT_EQ(steps.back(), "second") << "unscaled time runs while the game is paused";
    EXPECT_FALSE(worker.hasRoutines());
}

TEST_F(RoutineTest, WaitsForAFrameAConditionAndAReplyFlag) {
    worker.startRoutine(worker.waitFrames());
    EXPECT_TRUE(steps.empty());
    frame();
    EXPECT_EQ(steps, Steps{"frame"});
    frame();
    frame();
    EXPECT_EQ(steps.size(), 1u);
    frame();
    EXPECT_EQ(steps.back(), "condition") << "checked once a frame, and true on the third check";

    play(1);
    EXPECT_EQ(steps.size(), 2u);
    worker.replied = true;
    frame();
    EXPECT_EQ(steps.back(), "reply");
}

// The engine passes over a component whose routines all wait for a time or a flag; each must still go on when its wait
// comes, and one started or stopped meanwhile counts at once.
TEST_F(RoutineTest, RoutinesWaitingSideBySideEachGoOnAtTheirOwnTime) {
    worker.startRoutine(worker.waitSeconds(1, 0.5f));
    play(0.5);
    const Component::RoutineId ticking = worker.startRoutine(worker.forever());
    frame();
    EXPECT_EQ(steps, (Steps{"begun", "tick"})) << "a routine started beside a waiting one runs in the next frame";
    worker.stopRoutine(ticking);
    // This brings the total to about 0.97 s, still short of the first wait's end, so nothing new
    // may be written.
    play(0.45);
    EXPECT_EQ(steps.back(), "tick") << "stopped";
    play(0.1);
    EXPECT_EQ(steps.back(), "first");
    worker.startRoutine(worker.waitFrames());
    // About twelve frames pass, more than the four that waitFrames needs to get to its flag.
    play(0.2);
    EXPECT_EQ(steps.back(), "condition");
    worker.replied = true;
    frame();
    EXPECT_EQ(steps.back(), "reply") << "a flag set between frames wakes its routine in the next one";
    // The second wait of 0.5 s began at about 1 s, and the total is now near 1.58 s.
    play(0.3);
    EXPECT_EQ(steps.back(), "second");
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsAsAStepOfTheOuterOne) {
    worker.startRoutine(worker.outer());
    EXPECT_EQ(steps, Steps{"inner begun"});
    frame();
    // The outer routine goes on in the same frame in which the inner one ends, without a frame
    // lost between them.
    EXPECT_EQ(steps, (Steps{"inner begun", "inner ended", "outer ended"}));
}

TEST_F(RoutineTest, EndsWhenItsObjectIsHiddenOrDestroyed) {
    worker.startRoutine(worker.forever());
    frame();
    object.setActive(false);
    frame();
    object.setActive(true);
    frame();
    EXPECT_EQ(steps, Steps{"tick"}) << "showing the object again does not bring the routine back";

    worker.startRoutine(worker.forever());
    worker.setEnabled(false);
    frame();
    EXPECT_EQ(steps.size(), 2u) << "a disabled component's routines go on";

    // Two routines are now running on the disabled component, and both must end with the object,
    // or the count would rise above two.
    worker.startRoutine(worker.forever());
    object.destroy();
    frame();
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(RoutineTest, StopsOneRoutineByItsId) {
    const auto first = worker.startRoutine(worker.forever());
    // This routine writes in the same frame in which the stopped one would have written "tick", so
    // the list shows that only one was stopped.
    worker.startRoutine(worker.waitFrames());
    worker.stopRoutine(first);
    frame();
    EXPECT_EQ(steps, Steps{"frame"});
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    errorsExpected = true;
    worker.startRoutine(worker.failingInside());
    worker.startRoutine(worker.forever());
    frame();
    frame();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the routine broke"), std::string::npos);
    // The failure comes in the first frame, and the routine beside it still ticks in both.
    EXPECT_EQ(steps, (Steps{"tick", "tick"}));
}

TEST_F(RoutineTest, ARoutineOnAHiddenObjectDoesNotRun) {
    object.setActive(false);
    // An id of 0 says that nothing was started. Even the part before the first wait is skipped,
    // since "begun" is not written.
    EXPECT_EQ(worker.startRoutine(worker.waitSeconds(1, 1)), 0u);
    EXPECT_TRUE(steps.empty());
}

}  // namespace
}  // namespace ovandrel
