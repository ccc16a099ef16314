/*
 * Checks how scenes are loaded, added, unloaded and closed. The fixture registers three scenes,
 * each filled with one root object whose Marker writes the object's name to gone when it is
 * destroyed. Loads and unloads are requests that take effect when a frame runs, so the tests call
 * frame before they look at the result. The order of names in gone shows what was destroyed and
 * when.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/GameObject.h"

namespace ovandrel {
namespace {

// Notes when it goes.
class Marker : public Component {
public:
    explicit Marker(std::vector<std::string>& gone) : gone_(gone) {}

protected:
    // The object's name must still be readable at this point, while its component is being
    // destroyed.
    void onDestroy() override { gone_.push_back(gameObject().name()); }

private:
    std::vector<std::string>& gone_;
};

class SceneTest : public EngineFixture {
protected:
    SceneTest() {
        for (const auto& [index, name] : {std::pair{0, "Boot"}, {2, "Farm"}, {5, "audio"}}) {
            // The filler runs at a later load, so it keeps its own copy of the name. As a
            // std::string it can also be joined with " root".
            engine.scenes().add(index, name, [this, name = std::string(name)](Scene& scene) {
                GameObject::create(name + " root", scene).addComponent<Marker>(gone);
            });
        }
    }

    std::vector<std::string> gone;
};

TEST_F(SceneTest, ASingleLoadReplacesTheLoadedScenesAtTheEndOfTheFrame) {
    engine.scenes().load(0);
    EXPECT_EQ(GameObject::find("Boot root"), nullptr) << "nothing is loaded in the middle of a frame";
    frame();
    ASSERT_NE(GameObject::find("Boot root"), nullptr);
    EXPECT_EQ(engine.scenes().active().name(), "Boot");

    engine.scenes().load("audio", SceneManager::Mode::additive);
    frame();
    EXPECT_EQ(engine.scenes().count(), 2u);
    EXPECT_EQ(engine.scenes().active().name(), "Boot") << "an additive load leaves the active scene";

    engine.scenes().load(2);
    frame();
    // A single load removes every ordinary scene that is loaded, the added one included, in the
    // order in which they were loaded.
    EXPECT_EQ(gone, (std::vector<std::string>{"Boot root", "audio root"}));
    EXPECT_EQ(engine.scenes().count(), 1u);
    EXPECT_EQ(engine.scenes().active().buildIndex(), 2);
    EXPECT_NE(GameObject::find("Farm root"), nullptr);
}

TEST_F(SceneTest, ObjectsKeptAcrossLoadsSurviveThem) {
    engine.scenes().load(0);
    frame();
    GameObject& clock = GameObject::create("clock");
    GameObject& hand = GameObject::create("hand", clock.transform());
    hand.addComponent<Marker>(gone);
    // Only the child is named here, but its parent goes with it: the clock is in the kept scene
    // afterwards.
    engine.scenes().keepAcrossLoads(hand);

    engine.scenes().load(2);
    frame();
    EXPECT_EQ(gone, std::vector<std::string>{"Boot root"});
    EXPECT_EQ(GameObject::find("hand"), &hand);
    EXPECT_EQ(&clock.scene(), &engine.scenes().kept());
}

TEST_F(SceneTest, ObjectsMadeWhileAnAdditiveSceneIsFilledGoIntoThatScene) {
    // The filler names no scene. While it runs, new objects go to the scene being filled, and
    // afterwards to the active one again.
    engine.scenes().add(7, "Shop", [](Scene&) { GameObject::create("counter"); });
    engine.scenes().load(0);
    frame();
    engine.scenes().load(7, SceneManager::Mode::additive);
    frame();
    EXPECT_EQ(GameObject::find("counter")->scene().name(), "Shop");
    EXPECT_EQ(GameObject::create("later").scene().name(), "Boot");
}

TEST_F(SceneTest, ABackgroundLoadTellsWhenItIsDone) {
    const auto loading = engine.scenes().load(5, SceneManager::Mode::additive);
    // The request is returned at once, and its scene is read only after done has turned true.
    EXPECT_FALSE(loading->done);
    frame();
    EXPECT_TRUE(loading->done);
    EXPECT_EQ(loading->scene->name(), "audio");
}

TEST_F(SceneTest, UnloadingRemovesOneSceneAndItsObjects) {
    engine.scenes().load(0);
    // Both requests wait for the same frame and are carried out in order, so the single load does
    // not remove the added scene.
    engine.scenes().load(5, SceneManager::Mode::additive);
    frame();
    engine.scenes().unload(*engine.scenes().find("audio"));
    frame();
    EXPECT_EQ(gone, std::vector<std::string>{"audio root"});
    EXPECT_EQ(engine.scenes().find("audio"), nullptr);
}

TEST_F(SceneTest, AnUnknownSceneIsAFaultAndChangesNothing) {
    errorsExpected = true;
    engine.scenes().load(0);
    frame();
    const auto loading = engine.scenes().load(9);
    frame();
    EXPECT_EQ(errors.size(), 1u);
    // A failed request stays undone for good, so code that waits on done alone would go on
    // waiting.
    EXPECT_FALSE(loading->done);
    EXPECT_EQ(engine.scenes().active().name(), "Boot");
}

TEST_F(SceneTest, TheEngineDestroysEverythingWhenItEnds) {
    {
        errorsExpected = true;  // the fixture's engine stays; this one cannot start beside it
        EXPECT_THROW(Engine second, std::logic_error);
    }
    engine.scenes().load(0);
    frame();
    engine.scenes().keepAcrossLoads(GameObject::create("kept"));
    GameObject::find("kept")->addComponent<Marker>(gone);
    // Scenes are emptied before the kept objects. TearDown calls closeAll once more, so a repeated
    // call must be allowed.
    engine.scenes().closeAll();
    EXPECT_EQ(gone, (std::vector<std::string>{"Boot root", "kept"}));
}

}  // namespace
}  // namespace ovandrel
