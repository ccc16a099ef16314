/*
 * Checks that handles, callbacks and signals stop referring to an object once it is destroyed.
 * Listener derives from Tracked, which lets a Handle read empty and a callback made by bindTo turn
 * false after the listener goes. Signal builds on this: it calls its callbacks in the order they
 * were connected and passes over those whose object is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "base/Callback.h"
#include "base/Handle.h"
#include "base/Signal.h"

namespace ovandrel {
namespace {

// Notes the calls it receives; other() stores the negated value, so heard shows which method ran.
struct Listener : Tracked {
    std::vector<int> heard;
    void hear(int value) { heard.push_back(value); }
    void other(int value) { heard.push_back(-value); }
};

TEST(Handle, ReadsEmptyOnceItsTargetIsGone) {
    auto listener = std::make_unique<Listener>();
    Handle<Listener> handle = *listener;
    Handle<const Tracked> base = handle;
    EXPECT_EQ(handle.get(), listener.get());
    EXPECT_TRUE(base);

    listener.reset();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(base);
    EXPECT_THROW(handle->hear(1), std::logic_error);
}

TEST(Callback, BoundToAMethodIsDroppedWithItsObject) {
    auto listener = std::make_unique<Listener>();
    Callback<int> reply = bindTo(*listener, &Listener::hear);
    // The lambda keeps a raw pointer, so binding it to the listener is what stops it being called
    // after the reset below.
    Callback<int> lambda = bindTo(*listener, [target = listener.get()](int v) { target->hear(v * 10); });
    reply(1);
    lambda(2);
    EXPECT_EQ(listener->heard, (std::vector<int>{1, 20}));

    listener.reset();
    EXPECT_FALSE(reply);
    EXPECT_FALSE(lambda);
    reply(3);  // would touch freed memory if it were still called
    lambda(4);
}

TEST(Callback, KnowsTheSameMethodOfTheSameObject) {
    Listener a, b;
    const Callback<int> hearA = bindTo(a, &Listener::hear);
    EXPECT_TRUE(hearA.sameAs(bindTo(a, &Listener::hear)));
    EXPECT_FALSE(hearA.sameAs(bindTo(a, &Listener::other)));
    EXPECT_FALSE(hearA.sameAs(bindTo(b, &Listener::hear)));
    const Callback<int> free = [](int) {};
    // A plain lambda has no object and method to match by, so it does not equal even itself.
    EXPECT_FALSE(free.sameAs(free));
}

TEST(Signal, CallsInOrderAndSkipsTheDestroyed) {
    Signal<int> signal;
    Listener first;
    auto second = std::make_unique<Listener>();
    signal.connect(bindTo(first, &Listener::hear));
    signal.connect(bindTo(*second, &Listener::hear));
    signal.connect(bindTo(first, &Listener::other));
    signal.emit(5);
    EXPECT_EQ(first.heard, (std::vector<int>{5, -5}));
    EXPECT_EQ(second->heard, (std::vector<int>{5}));

    second.reset();
    // A freshly bound callback is enough to disconnect the earlier one, as the two match by object
    // and method.
    signal.disconnect(bindTo(first, &Listener::other));
    signal.emit(6);
    EXPECT_EQ(first.heard, (std::vector<int>{5, -5, 6}));
}

TEST(Signal, AListenerMayChangeTheSignalWhileItIsEmitted) {
    Signal<> signal;
    int calls = 0;
    signal.connect([&] {
        ++calls;
        signal.connect([&] { calls += 100; });
    });
    signal.emit();
    EXPECT_EQ(calls, 1);  // the listener added during the emission waits for the next one
    signal.emit();
    // The second emission calls the counter again (2) and the one listener added earlier (+100);
    // the listener it adds itself waits in turn.
    EXPECT_EQ(calls, 102);

    auto owned = std::make_unique<Signal<>>();
    owned->connect([&] { owned.reset(); });
    owned->emit();  // destroying the signal from its own listener is safe
    EXPECT_EQ(owned, nullptr);
}

}  // namespace
}  // namespace ovandrel
