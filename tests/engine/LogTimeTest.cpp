/*
 * Checks the clock that adds a step to its time whenever an interval has passed, and tells its
 * listeners the new value. The tests play frames around the moment of a tick and compare the
 * clock's time with the values that recordTick wrote to seen. They also cover scene loads,
 * released clocks and listeners that are gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/LogTime.h"

namespace ovandrel {
namespace {

class LogTimeTest : public EngineFixture {
protected:
    std::vector<float> seen;
    Callback<float> recordTick = [this](float value) { seen.push_back(value); };
};

TEST_F(LogTimeTest, TicksOnTheFirstFrameAtOrPastEachInterval) {
    LogTime playTime(36, 0.01f);
    playTime.timeIncrement.connect(recordTick);
    play(35.9);
    EXPECT_EQ(playTime.time, 0);
    // The total is now 36.1 s, so the tick falls in this stretch, on the first frame that reaches
    // 36 s.
    play(0.2);
    EXPECT_FLOAT_EQ(playTime.time, 0.01f);
    play(36);
    EXPECT_FLOAT_EQ(playTime.time, 0.02f);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(LogTimeTest, CountsDownAndReportsEachValue) {
    LogTime countdown(1, -1);
    countdown.setTime(10);
    countdown.timeIncrement.connect(recordTick);
    play(10.5);
    EXPECT_EQ(seen, (std::vector<float>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(static_cast<int>(countdown), 0);
}

TEST_F(LogTimeTest, ALongFrameGivesOneTickAndRunsOnUnscaledTime) {
    LogTime clock(1, 1);
    frame();
    engine.time().setScale(0);
    frame(5);
    EXPECT_EQ(clock.time, 1) << "the overshoot is dropped";
    // Counting began again at zero after the long frame. Had the 4 s of overshoot been carried
    // over, this stretch would tick.
    play(0.95);
    EXPECT_EQ(clock.time, 1);
    play(0.1);
    EXPECT_EQ(clock.time, 2);
}

TEST_F(LogTimeTest, AddTimeTellsAndReleaseStops) {
    LogTime clock(1, 1);
    clock.timeIncrement.connect(recordTick);
    clock.setTime(1);
    clock.addTime(2.5f);
    // Only addTime reports: 1 + 2.5 = 3.5. The earlier setTime changed the value without telling
    // the connected listener.
    EXPECT_EQ(seen, std::vector<float>{3.5f});

    clock.release();
    // Releasing twice must be allowed, and the time reached stays readable afterwards.
    clock.release();
    play(3);
    EXPECT_EQ(clock.time, 3.5f);
    EXPECT_FALSE(clock.running());
}

TEST_F(LogTimeTest, SurvivesSceneLoadsAndNeverTicksWithoutAnInterval) {
    engine.scenes().add(1, "Farm", [](Scene&) {});
    LogTime clock(1, 1);
    clock.renameLooper("Total Playing Time");
    LogTime stuck(0, 1);
    engine.scenes().load(1);
    play(2.05);
    EXPECT_EQ(clock.time, 2);
    EXPECT_NE(GameObject::find("Total Playing Time"), nullptr);
    EXPECT_EQ(stuck.time, 0);
}

// Hungry each time its clock ticks.
class Hungry : public Component {
public:
    explicit Hungry(int& meals) : meals_(meals) {}
    void onTick(float) { ++meals_; }

private:
    // The count lives in the test, so it can still be read after the component is destroyed.
    int& meals_;
};

TEST_F(LogTimeTest, ATickNeverReachesADestroyedListenerNorAClockThatIsGone) {
    int meals = 0;
    auto clock = std::make_unique<LogTime>(1, 1);
    GameObject& sheep = GameObject::create("sheep");
    Hungry& hungry = sheep.addComponent<Hungry>(meals);
    clock->timeIncrement.connect(hungry.bound(&Hungry::onTick));
    play(1.05);
    EXPECT_EQ(meals, 1);

    sheep.destroy();
    play(1);
    EXPECT_EQ(meals, 1);

    clock.reset();
    play(2);  // the looper must not reach the clock's memory
}

}  // namespace
}  // namespace ovandrel
