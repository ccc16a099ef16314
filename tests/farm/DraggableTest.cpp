/*
 * Drives draggable objects by touch through the farm view and checks where they land, which layer
 * they are drawn on and when they report being thrown out. Most tests place objects, run a frame
 * so that the view knows them, carry one and then release it. Landing rules depend on whether an
 * object may overlap others, and drawing order depends on its height on the farm.
 */
#include <gtest/gtest.h>

#include <string>

#include "FarmFixture.h"
#include "engine/SortingLayers.h"

namespace ovandrel {
namespace {

/// Counts the out-of-bounds signals of a draggable object.
struct Thrown : Tracked {
    int count = 0;
    void onThrown() { ++count; }
};

class DraggableTest : public FarmFixture {
protected:
    std::string layerOf(Draggable& object) {
        return std::string(SortingLayers::name(object.sprites.front()->sortingLayerID()));
    }

    /// Picks the object up and carries it to `to`, without lifting.
    void carry(Draggable& object, Vec3 to) {
        drag(screenOf(object.transform().position()), screenOf(to), 4);
        // The object trails the finger at its own top speed, so it gets half a second to catch up.
        // The finger stays down, which lets a test look at the held state before it calls
        // release().
        play(0.5);
    }

    Thrown thrown;
};

TEST_F(DraggableTest, AStackableDropStaysInsideAndIsPulledBackFromOutside) {
    Draggable& bowl = draggable("bowl", {0, 0, 0}, false);
    bowl.sprites.front()->setSortingLayerName(FarmLayers::step(2));
    // Has to follow the layer change above, since this is the layer the bowl returns to when it is
    // dropped.
    bowl.oriLayer = bowl.sprites.front()->sortingLayerID();
    bowl.CanDropOnNonStackable = true;
    bowl.AddListener(bindTo(thrown, &Thrown::onThrown));
    frame();

    carry(bowl, {4, 2, 0});
    EXPECT_EQ(layerOf(bowl), FarmLayers::kTop);
    release();
    EXPECT_EQ(bowl.transform().position(), Vec3(4, 2, 0));
    EXPECT_EQ(layerOf(bowl), FarmLayers::step(2));
    EXPECT_EQ(thrown.count, 0);

    carry(bowl, {-12, 2, 0});
    release();
    // The drop at -12 lies beyond the left edge at -10, so the bowl is set back to the edge plus
    // its rebound; its height was inside and stays as it was.
    EXPECT_NEAR(bowl.transform().position().x, -10 + bowl.Rebounce, 1e-4f);
    EXPECT_NEAR(bowl.transform().position().y, 2, 1e-4f);
    EXPECT_EQ(thrown.count, 1) << "in the frame after the drop";
    frame();
    // A further frame must not repeat the signal.
    EXPECT_EQ(thrown.count, 1);
}

TEST_F(DraggableTest, ANonStackableDropMovesOffTheObjectBeneathIt) {
    Draggable& resting = draggable("resting", {3, 0, 0}, true);
    Draggable& sheep = draggable("sheep", {-5, 0, 0}, true);
    frame();

    carry(sheep, {3.5f, 0.5f, 0});
    release();
    const Vec3 dropped = sheep.transform().position();
    // The object beneath is 2 units wide and the drop is moved 2.2 away, a tenth more than that
    // width; the same ratio gives the 33 units for the 30-unit object in the next test.
    EXPECT_GE(magnitude(Vec2(dropped) - Vec2(3.5f, 0.5f)), 2.2f - 1e-4f);
    EXPECT_FALSE(sheep.collider()->bounds().intersects(resting.collider()->bounds()));
}

TEST_F(DraggableTest, TheRetriesStopAfterTheirCountAndEachOneIsPulledIn) {
    Draggable& wide = draggable("wide", {0, 0, 0}, true, {30, 30, 1});
    Draggable& sheep = draggable("sheep", {0, 0, 0}, true);
    sheep.AddListener(bindTo(thrown, &Thrown::onThrown));
    frame();

    // Every retry from inside lands 33 units off, outside the area, and is pulled back onto the wide object.
    const Vec3 spot = TouchBackground::ClosestMovableNonStack(sheep, {0, 0, 0}, 0.5f, 3, false);
    EXPECT_TRUE(Bounds::around({0, 0, 0}, {20, 10, 10}).contains(spot));
    // The wide object reaches 15 units to either side and covers the whole area, so no free spot
    // exists and the search has to end on top of it.
    EXPECT_TRUE(wide.collider()->bounds().contains(spot));
    frame();
    EXPECT_EQ(thrown.count, 1);

    TouchBackground::ClosestMovableNonStack(sheep, {0, 0, 0}, 0.5f, 5, true);
    frame();
    EXPECT_EQ(thrown.count, 1) << "a search that ignores the signal never sends it";
}

TEST_F(DraggableTest, AWalkingTargetNextToAnotherObjectCannotBeWalkedTo) {
    draggable("resting", {3, 0, 0}, true);
    Draggable& sheep = draggable("sheep", {-5, 0, 0}, true);
    frame();

    const Walkable free = TouchBackground::CloseWalkable(sheep, {-6, 2, 0}, 0.5f, 1);
    EXPECT_TRUE(free.canWalk);
    EXPECT_EQ(free.position, Vec3(-6, 2, 0));

    const Walkable taken = TouchBackground::CloseWalkable(sheep, {3.5f, 0, 0}, 0.5f, 1);
    EXPECT_FALSE(taken.canWalk);
    // The walk is refused, yet the returned position is still the spot moved 2.2 away from the
    // target.
    EXPECT_NEAR(magnitude(Vec2(taken.position) - Vec2(3.5f, 0)), 2.2f, 1e-4f);

    const Walkable outside = TouchBackground::CloseWalkable(sheep, {40, 0, 0}, 0.5f, 0);
    EXPECT_FALSE(outside.canWalk);
    // Unlike a drop, a walking target outside the area is not pulled in; it comes back unchanged.
    EXPECT_EQ(outside.position, Vec3(40, 0, 0));
}

TEST_F(DraggableTest, LowerObjectsAreDrawnInFrontAndTheEndOfTheListSharesTheLastLayer) {
    Draggable& low = draggable("low", {-8, -4, 0}, true);
    Draggable& high = draggable("high", {8, 4, 0}, true);
    frame();
    // The list runs from the highest object on the farm to the lowest, and a later place means a
    // layer further in front.
    EXPECT_EQ(background->nonStackable.front(), &high);
    EXPECT_EQ(layerOf(high), FarmLayers::step(1));
    EXPECT_EQ(layerOf(low), FarmLayers::step(2));

    for (int i = 0; i < 4; ++i) draggable("more" + std::to_string(i), {-8 + 3.0f * i, -4.5f, 0}, true);
    play(1);
    EXPECT_EQ(background->nonStackable.size(), 6u);
    EXPECT_EQ(layerOf(*background->nonStackable.back()), FarmLayers::step(4));
    // Six objects share four layers: index 3 takes the fourth, and indexes 4 and 5 are held at
    // that same one.
    EXPECT_EQ(layerOf(*background->nonStackable[4]), FarmLayers::step(4));
}

TEST_F(DraggableTest, AHeldObjectStaysOnTopAndOutOfTheDepthOrder) {
    Draggable& held = draggable("held", {8, 4, 0}, true);
    Draggable& other = draggable("other", {-8, -2, 0}, true);
    frame();
    carry(held, {2, -4, 0});
    EXPECT_EQ(layerOf(held), FarmLayers::kTop);
    // A held object keeps its old place in the list; only the release lets it be sorted by its new
    // height.
    EXPECT_EQ(background->nonStackable.front(), &held) << "now lower, but held";

    release();
    play(0.1);
    EXPECT_EQ(background->nonStackable.front(), &other);
    EXPECT_EQ(layerOf(held), FarmLayers::step(2));
}

TEST_F(DraggableTest, ADestroyedObjectLeavesTheDepthOrder) {
    Draggable& gone = draggable("gone", {0, 0, 0}, true);
    frame();
    gone.gameObject().destroy();
    frame();
    EXPECT_TRUE(background->nonStackable.empty());
}

TEST_F(DraggableTest, ACarriedObjectFollowsTheFingerAtItsOwnSpeed) {
    Draggable& bowl = draggable("bowl", {0, 0, 0}, false);
    bowl.MaxSpeed = 2;
    frame();
    drag(screenOf({0, 0, 0}), screenOf({6, 0, 0}), 1);
    play(1);
    // Pressing and moving take one frame each before the second begins, so the bowl travels for 1
    // s plus 2/60 s at 2 units a second.
    EXPECT_NEAR(bowl.transform().position().x, 2 + 4.0f / 60, 0.05f);
    play(3);
    // Three more seconds would be enough for 6 further units, but the bowl stops at the finger.
    EXPECT_NEAR(bowl.transform().position().x, 6, 1e-4f);
    release();
}

}  // namespace
}  // namespace ovandrel
