/*
 * Drives the engine's input queue and checks what comes out of it in the next frame. The fixture
 * connects a listener that records the events it hears, and Minder records the focus and pause
 * calls that reach a component. A test queues input, runs one frame and then compares those
 * records.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/GameObject.h"

namespace ovandrel {
namespace {

using Kind = InputEvent::Kind;

// Hears when the game gains or loses the focus, or is paused.
class Minder : public Component {
public:
    std::vector<bool> focus;
    std::vector<bool> pauses;
    void onApplicationFocus(bool focused) override { focus.push_back(focused); }
    void onApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class InputTest : public EngineFixture {
protected:
    InputTest() {
        engine.input().events.connect([this](const InputEvent& event) { heard.push_back(event); });
    }
    std::vector<InputEvent> heard;
};

TEST_F(InputTest, EventsWaitForTheNextFrameAndMovesBetweenFramesMakeOneStep) {
    Input& input = engine.input();
    input.press({100, 200});
    input.move({110, 200});
    input.move({130, 190});
    EXPECT_TRUE(heard.empty());
    frame();

    ASSERT_EQ(heard.size(), 2u);
    // Two events are left from three calls, because both moves were merged into one.
    EXPECT_EQ(heard[1].kind, Kind::move);
    EXPECT_EQ(heard[1].position, Vec2(130, 190));
    // The merged step is measured from the press to the last move: 130 - 100 = 30 and 190 - 200 =
    // -10. The stop at 110 leaves no trace.
    EXPECT_EQ(heard[1].delta, Vec2(30, -10));
    EXPECT_TRUE(input.fingerDown());

    input.release({130, 190});
    input.push({.kind = Kind::back});
    frame();
    EXPECT_EQ(heard.back().kind, Kind::back);
    EXPECT_FALSE(input.fingerDown());
}

TEST_F(InputTest, FocusAndPauseReachEveryShownComponent) {
    auto& shown = GameObject::create("shown").addComponent<Minder>();
    GameObject& hidden = GameObject::create("hidden");
    auto& away = hidden.addComponent<Minder>();
    hidden.setActive(false);
    engine.scenes().keepAcrossLoads(GameObject::create("kept"));
    auto& kept = GameObject::find("kept")->addComponent<Minder>();

    engine.input().push({.kind = Kind::focus, .on = false});
    engine.input().push({.kind = Kind::pause, .on = true});
    frame();
    EXPECT_EQ(shown.focus, std::vector<bool>{false});
    EXPECT_EQ(shown.pauses, std::vector<bool>{true});
    EXPECT_EQ(kept.focus, std::vector<bool>{false});
    EXPECT_TRUE(away.focus.empty());
    // Listeners hear both events as well, besides the components that are told of them.
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace ovandrel
