/*
 * Pins down what happens when game code destroys or hides objects from inside its own callbacks. A
 * Reckless component writes its object's name into the fixture's gone list as it is torn down, so
 * the tests read both the order and the number of teardowns from that list. Destruction is asked
 * for with destroy() and checked once frame() or play() has run the engine on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "base/Handle.h"
#include "engine/GameObject.h"

namespace ovandrel {
namespace {

// Destroys things from inside its own handlers and routines, as game code does.
class Reckless : public Component {
public:
    explicit Reckless(std::vector<std::string>& gone) : gone_(gone) {}

    Handle<GameObject> takeAlong;
    bool hideOnEnable = false;

    Routine selfDestruct() {
        co_await nextFrame();
        gameObject().destroy();
        // The object has already been told to go, so this wait must not be resumed; if it were,
        // the next line would add a second entry to gone and fail the test.
        co_await nextFrame();
        gone_.push_back("resumed after its own end");
    }

protected:
    void onEnable() override {
        if (hideOnEnable) gameObject().setActive(false);
    }
    void onDestroy() override {
        gone_.push_back(gameObject().name());
        if (takeAlong) takeAlong->destroy();
        // Creates an object in the middle of a teardown; the second test looks it up afterwards to
        // see that it survived.
        GameObject::create("made while going");
    }

private:
    std::vector<std::string>& gone_;
};

class TeardownTest : public EngineFixture {
protected:
    Reckless& make(const char* name) { return GameObject::create(name).addComponent<Reckless>(gone); }
    std::vector<std::string> gone;
};

TEST_F(TeardownTest, AnObjectMayDestroyItselfFromItsOwnRoutine) {
    Reckless& bomb = make("bomb");
    bomb.startRoutine(bomb.selfDestruct());
    play(0.1);
    EXPECT_EQ(gone, std::vector<std::string>{"bomb"});
}

TEST_F(TeardownTest, DestroyingInOnDestroyGoesOnInTheSameFrame) {
    Reckless& first = make("first");
    Reckless& second = make("second");
    Reckless& third = make("third");
    first.takeAlong = &second.gameObject();
    second.takeAlong = &third.gameObject();
    first.gameObject().destroy();
    frame();
    EXPECT_EQ(gone, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_NE(GameObject::find("made while going"), nullptr);
}

TEST_F(TeardownTest, AParentAndItsChildDestroyedInOneFrameGoOnce) {
    GameObject& parent = GameObject::create("parent");
    GameObject& child = GameObject::create("child", parent.transform());
    child.addComponent<Reckless>(gone);
    // The child is now due twice, by itself and through its parent, yet its name may appear in
    // gone once.
    child.destroy();
    parent.destroy();
    frame();
    EXPECT_EQ(gone, std::vector<std::string>{"child"});
}

TEST_F(TeardownTest, AComponentThatHidesItsObjectWhenShownEndsHidden) {
    GameObject& shy = GameObject::create("shy");
    shy.setActive(false);
    shy.addComponent<Reckless>(gone).hideOnEnable = true;
    shy.setActive(true);
    EXPECT_FALSE(shy.activeInHierarchy());
    frame();
}

}  // namespace
}  // namespace ovandrel
