/*
 * Plays short stretches of game time on a bare engine and checks what three page behaviours have
 * done by then. The fixture registers two scenes that hold one object each, so a scene counts as
 * loaded once it can be found by name. Times are chosen just before and just after the moment
 * something is due, which pins it down without reading the behaviour's own timers.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "flow/AutoLoadScene.h"
#include "flow/IntroTextScroll.h"
#include "flow/SceneController.h"
#include "ui/Label.h"
#include "widgets/Loading.h"

namespace ovandrel {
namespace {

constexpr int kAdded = 7;
constexpr int kNext = 8;

class PageBehavioursTest : public EngineFixture {
protected:
    PageBehavioursTest() {
        engine.scenes().add(kAdded, "added", [](Scene& scene) { GameObject::create("addedThing", scene); });
        engine.scenes().add(kNext, "next", [](Scene& scene) { GameObject::create("nextThing", scene); });
    }
    bool loaded(const char* name) { return engine.scenes().find(name) != nullptr; }
};

TEST_F(PageBehavioursTest, AnAutoLoadAddsItsSceneAfterItsPauseAndGoesAfterTheSecond) {
    GameObject& holder = GameObject::create("autoLoad");
    AutoLoadScene& autoLoad = holder.addComponent<AutoLoadScene>();
    autoLoad.scene = kAdded;
    Handle<GameObject> held(holder);
    // The first pause is caught between 1.4 and 1.6 seconds and the holder's end between 3.0 and
    // 3.2. The handle goes empty when the holder is destroyed, while the scene it added stays.
    play(1.4);
    EXPECT_FALSE(loaded("added"));
    play(0.2);
    EXPECT_TRUE(loaded("added"));
    EXPECT_TRUE(held);
    play(1.4);
    EXPECT_TRUE(held);
    play(0.2);
    EXPECT_FALSE(held);
    EXPECT_TRUE(loaded("added"));
}

TEST_F(PageBehavioursTest, TheStoryRollsToItsEndAndATapCutsTheHoldShortBeforeItFades) {
    GameObject& text = GameObject::create("story");
    Label& label = text.addComponent<Label>();
    text.transform().setLocalPosition({0, -500, 0});
    IntroTextScroll& scroll = text.addComponent<IntroTextScroll>();
    scroll.targetPos = {0, 100, 0};
    scroll.speed = 0.5f;
    scroll.pressedSpeed = 2;
    scroll.finishWaitTime = 30;
    scroll.nextScene = kNext;
    play(1);
    // From -500, one second at speed 0.5 covers about 300 units. At the pressed speed of 2, a
    // quarter of a second covers the same 300 and reaches the target at 100.
    EXPECT_NEAR(text.transform().localPosition().y, -200, 12);
    scroll.onPress(true);
    play(0.25);
    EXPECT_NEAR(text.transform().localPosition().y, 100, 12);
    scroll.onPress(false);
    EXPECT_EQ(scroll.currentSpeed, scroll.speed);
    play(0.5);
    EXPECT_EQ(text.transform().localPosition().y, 100);
    EXPECT_FALSE(loaded("next"));
    // This second release comes while the text rests at its target, so it ends the 30-second hold.
    // Half a second later the fade is about half done, and the next scene is in 0.6 seconds after
    // that.
    scroll.onPress(false);
    play(0.5);
    EXPECT_GT(label.color().a, 0.3f);
    EXPECT_LT(label.color().a, 0.7f);
    play(0.6);
    EXPECT_TRUE(loaded("next"));
}

TEST_F(PageBehavioursTest, AChangeOfSceneLowersTheBusyOverlayOnce) {
    GameObject& overlay = GameObject::create("overlay");
    GameObject::create("loading").addComponent<Loading>().setOverlay(overlay);
    frame();
    Loading::Show();
    Loading::Show();
    SceneController::ChangeScene(kNext, true);
    // Two shows and one change of scene leave a count of 1. The count is read before the next
    // frame, by which the new scene is the active one.
    EXPECT_EQ(Loading::instance()->showCount(), 1);
    frame();
    EXPECT_EQ(engine.scenes().active().buildIndex(), kNext);
}

}  // namespace
}  // namespace ovandrel
