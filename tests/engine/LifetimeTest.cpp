/*
 * Checks that calls held back for a component arrive on time and are dropped once it is destroyed.
 * One Listener counts replies from a bound callback, timed calls and routine steps, so the tests
 * can tell which of these paths still reaches it. Time moves only when a test plays frames.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "base/Callback.h"
#include "engine/GameObject.h"

namespace ovandrel {
namespace {

// Counts what reaches it: replies, timed calls and routine steps.
class Listener : public Component {
public:
    int replies = 0;
    int calls = 0;
    int steps = 0;

    void onReply(int value) { replies += value; }
    void onTimer() { ++calls; }
    // Adding 100 lets one counter tell the two timers apart: 201 means two calls of this one and
    // one of onTimer.
    void onOtherTimer() { calls += 100; }

    Routine counting() {
        for (;;) {
            co_await seconds(1);
            ++steps;
        }
    }
};

class LifetimeTest : public EngineFixture {
protected:
    GameObject& object = GameObject::create("listener");
    Listener& listener = object.addComponent<Listener>();
};

TEST_F(LifetimeTest, NothingReachesADestroyedComponent) {
    const Callback<int> reply = listener.bound(&Listener::onReply);
    listener.invoke(&Listener::onTimer, 1);
    listener.invokeRepeating(&Listener::onOtherTimer, 0.5f, 0.5f);
    listener.startRoutine(listener.counting());
    reply(1);
    EXPECT_EQ(listener.replies, 1);

    object.destroy();
    EXPECT_FALSE(reply) << "the callback reads empty as soon as its object is destroyed";
    reply(1);
    // The memory is gone after this frame; the sanitizers see any late call.
    play(3);
    reply(1);
    SUCCEED();
}

TEST_F(LifetimeTest, TimedCallsComeOnTimeRepeatAndCancel) {
    listener.invoke(&Listener::onTimer, 1);
    listener.invokeRepeating(&Listener::onOtherTimer, 0.5f, 0.5f);
    EXPECT_TRUE(listener.isInvoking(&Listener::onTimer));

    play(0.99);
    EXPECT_EQ(listener.calls, 100);
    play(0.02);
    // The repeating call came at 0.5 s and 1 s, the single one at 1 s, which gives 100 + 100 + 1
    // by 1.01 s.
    EXPECT_EQ(listener.calls, 201);
    EXPECT_FALSE(listener.isInvoking(&Listener::onTimer));

    listener.cancelInvoke(&Listener::onOtherTimer);
    EXPECT_FALSE(listener.isInvoking());
    play(2);
    EXPECT_EQ(listener.calls, 201);
}

TEST_F(LifetimeTest, TimedCallsFollowScaledTime) {
    listener.invoke(&Listener::onTimer, 1);
    engine.time().setScale(0);
    play(5);
    EXPECT_EQ(listener.calls, 0);
    engine.time().setScale(2);
    // At double speed 0.51 s of play gives 1.02 s of scaled time, just past the delay of 1 s. The
    // five seconds at scale 0 added nothing.
    play(0.51);
    EXPECT_EQ(listener.calls, 1);
}

TEST_F(LifetimeTest, ALambdaBoundToAComponentIsDroppedWithIt) {
    int reached = 0;
    Callback<> call = bindTo(listener, [&reached] { ++reached; });
    call();
    listener.destroy();
    call();
    EXPECT_EQ(reached, 1);
}

}  // namespace
}  // namespace ovandrel
