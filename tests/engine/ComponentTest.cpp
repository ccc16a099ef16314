/*
 * These tests pin down when components receive their calls and how objects are shown, hidden,
 * destroyed and searched. Small components write each call, with their object's name, into one
 * shared list, which is compared with the expected order after frames are run by hand. Some calls
 * come at once, such as awake and enable when a component is added to a shown object, while start,
 * update and late update wait for a frame. Destruction is split: handles and searches stop finding
 * an object immediately, but its last calls come at the end of the frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/GameObject.h"

namespace ovandrel {
namespace {

using Events = std::vector<std::string>;

// Writes down each step of its life, with its object's name.
class Recorder : public Component {
public:
    // Holds the list by reference, so recorders on different objects write into the same one and
    // the order between objects can be seen.
    explicit Recorder(Events& events) : events_(events) {}

    bool throwOnUpdate = false;

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        // Noted before the throw, so a failing update still leaves its mark in the list.
        note("update");
        if (throwOnUpdate) throw std::runtime_error("broken");
    }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* step) { events_.push_back(gameObject().name() + " " + step); }

    Events& events_;
};

// An update alone, a late update alone, and neither, as most of a farm's components have one or none.
class Early : public Component {
public:
    explicit Early(Events& events) : events_(events) {}

protected:
    void update() override { events_.push_back(gameObject().name() + " update"); }

private:
    Events& events_;
};

class Late : public Component {
public:
    explicit Late(Events& events) : events_(events) {}

protected:
    void lateUpdate() override { events_.push_back(gameObject().name() + " late"); }

private:
    Events& events_;
};

class Quiet : public Component {};

class ComponentTest : public EngineFixture {
protected:
    Events events;
};

TEST_F(ComponentTest, LivesThroughEveryStepInOrder) {
    GameObject& sheep = GameObject::create("sheep");
    sheep.addComponent<Recorder>(events);
    EXPECT_EQ(events, (Events{"sheep awake", "sheep enable"}));

    // Start comes once, before the first update, and the second frame adds only update and late.
    // The third adds nothing because the sheep is hidden by then.
    frame();
    frame();
    sheep.setActive(false);
    frame();
    // The sheep was already disabled by hiding it, so its destruction adds no second "disable".
    sheep.destroy();
    EXPECT_EQ(events.back(), "sheep disable") << "nothing happens before the end of the frame";
    frame();
    EXPECT_EQ(events, (Events{"sheep awake", "sheep enable", "sheep start", "sheep update", "sheep late",
                              "sheep update", "sheep late", "sheep disable", "sheep destroy"}));
}

TEST_F(ComponentTest, SceneObjectsAreAllCreatedBeforeAnyIsShown) {
    // While the scene is being built, enable is held back until every object has had its awake.
    // The object hidden by the builder therefore never gets an enable before it is shown.
    engine.scenes().add(1, "Farm", [&](Scene& scene) {
        GameObject& shown = GameObject::create("shown", scene);
        shown.addComponent<Recorder>(events);
        GameObject& hidden = GameObject::create("hidden", shown.transform());
        hidden.addComponent<Recorder>(events);
        hidden.setActive(false);
    });
    engine.scenes().load(1);
    // The frame that loads the scene brings only awake and enable; start and update follow in the
    // next one.
    frame();
    EXPECT_EQ(events, (Events{"shown awake", "hidden awake", "shown enable"}));

    events.clear();
    // Enable is noted within setActive, before the frame. The frame then goes through all starts,
    // all updates and all late updates in turn, not object by object.
    GameObject::find("shown")->transform().child(0).gameObject().setActive(true);
    frame();
    EXPECT_EQ(events, (Events{"hidden enable", "shown start", "hidden start", "shown update", "hidden update",
                              "shown late", "hidden late"}));
}

TEST_F(ComponentTest, HidingAParentHidesItsChildrenButKeepsTheirOwnState) {
    GameObject& parent = GameObject::create("parent");
    GameObject& child = GameObject::create("child", parent.transform());
    GameObject& grandchild = GameObject::create("grandchild", child.transform());
    grandchild.setActive(false);

    parent.setActive(false);
    // activeSelf is the object's own switch, while activeInHierarchy also needs every parent to be
    // shown.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());

    parent.setActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_FALSE(grandchild.activeInHierarchy()) << "it stays hidden by its own choice";

    grandchild.transform().setParent(nullptr);
    grandchild.setActive(true);
    parent.setActive(false);
    EXPECT_TRUE(grandchild.activeInHierarchy()) << "it no longer hangs under the hidden parent";
}

TEST_F(ComponentTest, DisabledComponentsAreNotUpdatedAndStartOnlyOnceShown) {
    GameObject& sheep = GameObject::create("sheep");
    auto& recorder = sheep.addComponent<Recorder>(events);
    // Awake and enable have already run in addComponent, so this adds a disable. Start is not lost
    // but waits for the first frame in which the component is enabled.
    recorder.setEnabled(false);
    frame();
    EXPECT_EQ(events, (Events{"sheep awake", "sheep enable", "sheep disable"}));

    events.clear();
    recorder.setEnabled(true);
    frame();
    EXPECT_EQ(events, (Events{"sheep enable", "sheep start", "sheep update", "sheep late"}));
}

TEST_F(ComponentTest, EachCallReachesTheComponentsThatHaveItInOrderFrameAfterFrameAndAfterBeingHidden) {
    GameObject& first = GameObject::create("first");
    GameObject& second = GameObject::create("second");
    // The components are added alternately to the two objects so that the order of adding can be
    // told from the order of the objects: second gets its Early before first does, and therefore
    // updates first.
    first.addComponent<Quiet>();
    first.addComponent<Late>(events);
    second.addComponent<Early>(events);
    second.addComponent<Late>(events);
    first.addComponent<Early>(events);
    const Events oneFrame{"second update", "first update", "first late", "second late"};
    for (int i = 0; i < 3; ++i) {
        events.clear();
        frame();
        EXPECT_EQ(events, oneFrame) << "frame " << i;
    }
    // Each component of the first object moves to the back of its queue. The updates keep their
    // order, as first was already last there, but the late updates change places.
    first.setActive(false);
    first.setActive(true);
    events.clear();
    frame();
    EXPECT_EQ(events, (Events{"second update", "first update", "second late", "first late"}))
        << "shown again, the first object's components come after the second's";
}

TEST_F(ComponentTest, DestroyedObjectsReadEmptyAtOnceAndGoAtTheEndOfTheFrame) {
    GameObject& parent = GameObject::create("parent");
    GameObject& child = GameObject::create("child", parent.transform());
    child.addComponent<Recorder>(events);
    // A handle turns false as soon as its target is destroyed, whereas a plain reference gives no
    // such sign. The child's handle turns with the parent's.
    Handle<GameObject> parentHandle = parent;
    Handle<Recorder> childRecorder = child.getComponent<Recorder>();
    frame();

    parent.destroy();
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childRecorder) << "destroying an object destroys what lies beneath it";
    EXPECT_EQ(GameObject::find("child"), nullptr);
    EXPECT_EQ(engine.scenes().active().rootCount(), 1u) << "still there until the end of the frame";
    events.clear();

    frame();
    EXPECT_EQ(events, (Events{"child disable", "child destroy"}));
    EXPECT_EQ(engine.scenes().active().rootCount(), 0u);
}

TEST_F(ComponentTest, DestroyingOneComponentLeavesTheOthers) {
    GameObject& sheep = GameObject::create("sheep");
    // Two recorders on one object write identical lines, so only the number of lines shows that
    // one of them is left.
    auto& first = sheep.addComponent<Recorder>(events);
    sheep.addComponent<Recorder>(events);
    frame();
    // The component goes at the end of the frame, so it is counted only after one has run.
    first.destroy();
    frame();
    EXPECT_EQ(sheep.getComponents<Recorder>().size(), 1u);
    events.clear();
    frame();
    EXPECT_EQ(events, (Events{"sheep update", "sheep late"}));
}

TEST_F(ComponentTest, AnExceptionInAHandlerIsLoggedAndTheFrameGoesOn) {
    // Set before the frames because the broken updates below log errors on purpose.
    errorsExpected = true;
    GameObject& broken = GameObject::create("broken");
    broken.addComponent<Recorder>(events).throwOnUpdate = true;
    GameObject::create("sound").addComponent<Recorder>(events);
    frame();
    frame();

    // One error for each of the two frames: a component that throws is not switched off but
    // updated again.
    ASSERT_EQ(errors.size(), 2u);
    // The message carries the full class name, so renaming Recorder or moving it to another
    // namespace changes the expected text.
    EXPECT_NE(errors[0].find("update of ovandrel::(anonymous namespace)::Recorder on \"broken\" failed: broken"),
              std::string::npos)
        << errors[0];
    // The other object gets its late update in both frames, after the broken one has thrown.
    EXPECT_EQ(std::count(events.begin(), events.end(), "sound late"), 2);
}

// Receives the touch messages.
class Touchable : public Component {
public:
    // Keeps each value in order, so a test sees both how often the message came and what it said.
    void onPress(bool pressed) override { presses.push_back(pressed); }
    std::vector<bool> presses;
};

TEST_F(ComponentTest, MessagesReachOnlyThoseThatHandleThemAndBroadcastsSkipHiddenObjects) {
    GameObject& root = GameObject::create("root");
    auto& onRoot = root.addComponent<Touchable>();
    root.addComponent<Recorder>(events);
    GameObject& shown = GameObject::create("shown", root.transform());
    auto& onShown = shown.addComponent<Touchable>();
    GameObject& hidden = GameObject::create("hidden", root.transform());
    auto& onHidden = hidden.addComponent<Touchable>();
    hidden.setActive(false);

    // send stays on the one object, so the shown child hears nothing. The Recorder beside it has
    // no onPress of its own and writes nothing.
    root.send(&Component::onPress, true);
    EXPECT_EQ(onRoot.presses, std::vector<bool>{true});
    EXPECT_TRUE(onShown.presses.empty());

    // broadcast reaches the object itself and those beneath it, except the hidden one.
    root.broadcast(&Touchable::onPress, false);
    EXPECT_EQ(onRoot.presses, (std::vector<bool>{true, false}));
    EXPECT_EQ(onShown.presses, std::vector<bool>{false});
    EXPECT_TRUE(onHidden.presses.empty());
}

TEST_F(ComponentTest, FindsComponentsUpAndDownTheTree) {
    GameObject& root = GameObject::create("root");
    GameObject& middle = GameObject::create("middle", root.transform());
    GameObject& leaf = GameObject::create("leaf", middle.transform());
    auto& deep = leaf.addComponent<Touchable>();
    // Hiding the middle hides the leaf too, so a plain search from the root finds nothing; passing
    // true includes hidden objects.
    middle.setActive(false);

    EXPECT_EQ(root.getComponentInChildren<Touchable>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Touchable>(true), &deep);
    EXPECT_EQ(root.getComponentsInChildren<Touchable>(true).size(), 1u);
    // The search upwards begins with the object itself, which is why the leaf finds its own
    // component.
    EXPECT_EQ(leaf.getComponentInParent<Touchable>(), &deep);
    // A transform's path starts below it and leaves out its own name, while a scene's path starts
    // with the name of a root object. Both reach hidden objects.
    EXPECT_EQ(root.transform().find("middle/leaf"), &leaf.transform());
    EXPECT_EQ(engine.scenes().active().find("root/middle/leaf"), &leaf);
}

}  // namespace
}  // namespace ovandrel
