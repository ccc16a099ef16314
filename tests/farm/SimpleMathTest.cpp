/*
 * Checks the flat overlap tests, the scaling of hitboxes and the push out of a sphere, with shapes
 * whose gaps can be worked out by hand. The first two tests call the static checks directly. The
 * rest build actors in an engine fixture and go through their hitbox, position and scale. Many
 * cases sit exactly on a boundary, because whether touching counts depends on the pair of shapes.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "farm/Actor.h"
#include "farm/Hitbox.h"
#include "farm/SimpleMath.h"

namespace ovandrel {
namespace {

using Check = SimpleMath::CollisonCheck;

TEST(SimpleMath, OverlapsCountTouchingOnlyBetweenCirclesAndRectangles) {
    struct Case {
        const char* what;
        bool overlaps;
        bool expected;
    };
    // Rectangles are given as centre and full size, so size (2, 2) reaches 1 each way. The corner
    // case measures from (1, 1) to (4, 5), which is 5 and equals the radius, so it counts. From
    // (1, 1) to (2.8, 2.8) is about 2.55, beyond the radius 2, although the circle's bounding
    // square would overlap. From (2.4, 2.4) it is about 1.98, within reach.
    const Case cases[] = {
        {"circles at the sum of their radii", Check::CircleAndCircle(Vec2(0, 0), 1, Vec2(3, 0), 2), false},
        {"circles closer", Check::CircleAndCircle(Vec2(0, 0), 1, Vec2(2.9f, 0), 2), true},
        {"circle on a rectangle's edge", Check::CircleAndRect(Vec2(3, 0), 1, Vec2(0, 0), Vec2(4, 2)), true},
        {"circle on a rectangle's corner", Check::CircleAndRect(Vec2(4, 5), 5, Vec2(0, 0), Vec2(2, 2)), true},
        {"circle just off the corner", Check::CircleAndRect(Vec2(2.8f, 2.8f), 2, Vec2(0, 0), Vec2(2, 2)), false},
        {"circle within the corner's reach", Check::CircleAndRect(Vec2(2.4f, 2.4f), 2, Vec2(0, 0), Vec2(2, 2)), true},
        {"rectangles sharing an edge", Check::RectAndRect(Vec2(0, 0), Vec2(2, 2), Vec2(2, 0), Vec2(2, 2)), false},
        {"rectangles overlapping", Check::RectAndRect(Vec2(0, 0), Vec2(2, 2), Vec2(1.9f, 1), Vec2(2, 2)), true},
        {"rectangles apart in y", Check::RectAndRect(Vec2(0, 0), Vec2(2, 2), Vec2(0, 2.5f), Vec2(2, 2)), false},
        {"point on a circle", Check::CircleAndPoint(Vec2(0, 0), 1, Vec2(0, 1)), false},
        {"point in a circle", Check::CircleAndPoint(Vec2(0, 0), 1, Vec2(0.5f, 0.5f)), true},
    };
    for (const Case& each : cases) EXPECT_EQ(each.overlaps, each.expected) << each.what;
}

// The z values differ widely between the two shapes of a pair, up to 150 apart for the rectangles,
// yet the answers must match the flat case. The circles stay at distance 3 with radii 1 and 2, so
// they still only touch.
TEST(SimpleMath, TheSpatialFormsIgnoreDepth) {
    for (const float z : {-50.0f, 0.0f, 7.5f}) {
        EXPECT_TRUE(Check::CircleAndRect(Vec3(3, 0, z), 1, Vec3(0, 0, -z), Vec3(4, 2, 0)));
        EXPECT_FALSE(Check::CircleAndCircle(Vec3(0, 0, z), 1, Vec3(3, 0, 0), 2));
        EXPECT_TRUE(Check::RectAndRect(Vec3(0, 0, z), Vec3(2, 2, 0), Vec3(1, 1, 100), Vec3(2, 2, 0)));
        EXPECT_TRUE(Check::CircleAndPoint(Vec3(0, 0, z), 1, Vec3(0.5f, 0, -z)));
    }
}

class ActorTest : public EngineFixture {
protected:
    Actor& actor(Vec3 at, bool sphere, Vec3 center, Vec3 size, Vec3 scale = Vec3(1)) {
        GameObject& object = GameObject::create("actor");
        object.transform().setPosition(at);
        object.transform().setLocalScale(scale);
        Actor& result = object.addComponent<Actor>();
        // The hitbox is relative to its owner. For a sphere, x of the size is the radius and the
        // tests leave y and z at 0.
        result.hitbox = {sphere, center, size};
        return result;
    }
};

// The x scale of 2 applies to all axes, and 7 and 0.5 are ignored: the centre is (10 + 1·2, 2·2,
// 3·2) and the size (4·2, 5·2, 6·2).
TEST_F(ActorTest, AHitboxScalesWithItsOwnersScaleInX) {
    const Actor& scaled = actor({10, 0, 0}, false, {1, 2, 3}, {4, 5, 6}, {2, 7, 0.5f});
    EXPECT_EQ(scaled.Center(), Vec3(12, 4, 6));
    EXPECT_EQ(scaled.Size(), Vec3(8, 10, 12));
}

// The box reaches x = 2. The ball at 2.5 with radius 1 overlaps it, the one at 4 stays 2 away, and
// the two balls are 1.5 apart against radii summing to 2. The neighbouring box shares the edge at
// x = 2, which is no collision.
TEST_F(ActorTest, ActorsCollideByTheirShapesWhicheverIsTheSphere) {
    const Actor& box = actor({0, 0, 0}, false, {0, 0, 0}, {4, 2, 1});
    const Actor& ball = actor({2.5f, 0, 0}, true, {0, 0, 0}, {1, 0, 0});
    const Actor& farBall = actor({4, 0, 0}, true, {0, 0, 0}, {1, 0, 0});
    const Actor& neighbour = actor({4, 0, 0}, false, {0, 0, 0}, {4, 2, 1});
    EXPECT_TRUE(box.Collide(ball));
    EXPECT_TRUE(ball.Collide(box));
    EXPECT_FALSE(farBall.Collide(box));
    EXPECT_TRUE(ball.Collide(farBall));
    EXPECT_FALSE(box.Collide(neighbour));
}

TEST_F(ActorTest, APointInsideASphereIsPushedOutToItsSurface) {
    // Scale 0.5 puts the sphere's centre at (1 + 1·0.5, 1) = (1.5, 1) with radius 2·0.5 = 1, so
    // (1.5, 2) lies exactly on the surface and counts as outside.
    const Actor& ball = actor({1, 1, 0}, true, {1, 0, 0}, {2, 0, 0}, {0.5f, 1, 1});
    const Transform& at = ball.transform();
    const Vec3 push = SimpleMath::AvoidanceVector::AheadAndSphere({1.5f, 1.5f, 0}, ball.hitbox, at);
    EXPECT_NEAR(push.x, 0, 1e-5f);
    EXPECT_NEAR(push.y, 1, 1e-5f);
    EXPECT_EQ(SimpleMath::AvoidanceVector::AheadAndSphere({1.5f, 2, 0}, ball.hitbox, at), Vec3(0)) << "on it";
    EXPECT_FALSE(Check::PointAndHitbox({1.5f, 2, 0}, ball.hitbox, at));
    EXPECT_TRUE(Check::PointAndHitbox({1.5f, 1.9f, 0}, ball.hitbox, at));

    // Both functions answer for spheres alone: even the centre of a box is no hit and gives no
    // push.
    const Actor& box = actor({0, 0, 0}, false, {0, 0, 0}, {4, 4, 4});
    EXPECT_FALSE(Check::PointAndHitbox({0, 0, 0}, box.hitbox, box.transform()));
    EXPECT_EQ(SimpleMath::AvoidanceVector::AheadAndSphere({0, 0, 0}, box.hitbox, box.transform()), Vec3(0));
}

}  // namespace
}  // namespace ovandrel
