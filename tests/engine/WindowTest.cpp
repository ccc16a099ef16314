/*
 * Runs the real window and event path on SDL's dummy driver. Events are pushed into SDL's own
 * queue and picked up by the frame loop or by pumpEvents, which hands them to the engine's input.
 * The listeners then hear them when a frame runs, so a test needs push, pump and frame in that
 * order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "EngineFixture.h"
#include "engine/Display.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace ovandrel {
namespace {

// Closes the window after a few frames, as a player would.
class Closer : public Component {
public:
    int frames = 0;

protected:
    void update() override {
        // Testing for equality pushes the quit event once, even if more frames follow before the
        // loop stops.
        if (++frames == 3) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
};

// Windows in tests never reach the desktop.
class WindowTest : public EngineFixture {
protected:
    // The variable has to be set before openWindow starts the video driver, and the fixture's
    // constructor runs ahead of the test body.
    WindowTest() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

TEST_F(WindowTest, AWindowOpensInPortraitAndTheLoopRunsUntilItIsClosed) {
    auto display = Display::openWindow("Ovandrel");
    ASSERT_TRUE(display) << "the tests run with the dummy video driver";
    const Vec2 pixels = display->pixelSize();
    EXPECT_NEAR(pixels.x / pixels.y, Screen::kNarrowest, 0.01f);

    auto& closer = GameObject::create("player").addComponent<Closer>();
    FrameLoop(engine, *display).run();
    EXPECT_GE(closer.frames, 3);
    EXPECT_TRUE(display->quitRequested());
}

TEST_F(WindowTest, MouseEventsBecomeFingerEventsInScreenPoints) {
    auto display = Display::openWindow("Ovandrel");
    ASSERT_TRUE(display);
    const Vec2 pixels = display->pixelSize();
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = static_cast<int>(pixels.x / 2);
    down.button.y = static_cast<int>(pixels.y / 4);
    SDL_PushEvent(&down);
    std::vector<InputEvent> heard;
    engine.input().events.connect([&heard](const InputEvent& event) { heard.push_back(event); });
    display->pumpEvents(engine.input());
    frame();

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].kind, InputEvent::Kind::press);
    // Half the window's width is 360 of 720 points. A quarter of the way down is 320 of 1280
    // points from the top, which is 960 from the bottom.
    EXPECT_NEAR(heard[0].position.x, 360, 2);
    EXPECT_NEAR(heard[0].position.y, 960, 2) << "y grows upwards from the bottom";

    SDL_Event away{};
    away.type = SDL_WINDOWEVENT;
    away.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&away);
    display->pumpEvents(engine.input());
    frame();
    // One press was heard before; losing the focus adds two more events, first the release and
    // then the focus change.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[1].kind, InputEvent::Kind::release) << "a finger held when the focus goes is lifted";
    EXPECT_EQ(heard[1].position, heard[0].position);
    EXPECT_EQ(heard[2].kind, InputEvent::Kind::focus);
    EXPECT_FALSE(engine.input().fingerDown());
}

}  // namespace
}  // namespace ovandrel
