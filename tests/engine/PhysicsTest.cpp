/*
 * Checks rays, sphere overlaps and collider bounds against boxes placed at known points. The box
 * helper sets layer and position before it adds the collider, and the tests then query Physics or
 * the collider directly. Layer masks hold one bit for each layer, so layer 0 is mask 1.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"

namespace ovandrel {
namespace {

constexpr int kSheepLayer = 9;
constexpr unsigned kSheepMask = 1u << kSheepLayer;

class PhysicsTest : public EngineFixture {
protected:
    BoxCollider& box(const char* name, Vec3 position, Vec3 size, int layer = 0) {
        GameObject& object = GameObject::create(name);
        object.setLayer(layer);
        object.transform().setPosition(position);
        return object.addComponent<BoxCollider>(size);
    }
};

TEST_F(PhysicsTest, ARayFromTheCameraHitsTheNearestColliderInItsLayers) {
    box("ground", {0, 0, 5}, {20, 20, 0});
    BoxCollider& sheep = box("sheep", {1, 1, 0}, {2, 2, 0}, kSheepLayer);
    GameObject& eye = GameObject::create("camera");
    eye.transform().setPosition({0, 0, -10});
    const Camera& camera = eye.addComponent<Camera>();

    const Ray ray = camera.screenPointToRay({360 + 70, 640 + 70});
    // The camera stands at x = 0, so the 70 pixels to the right of 360 come to one unit.
    EXPECT_FLOAT_EQ(ray.origin.x, 1);
    const auto hit = Physics::raycast(ray, 132);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &sheep);
    // From z = -10 the sheep at z = 0 is 10 away and the ground at z = 5 is 15 away, so the sheep
    // is the nearer hit.
    EXPECT_FLOAT_EQ(hit->distance, 10);

    EXPECT_EQ(Physics::raycast(ray, 132, 1u)->collider->gameObject().name(), "ground");
    EXPECT_FALSE(Physics::raycast(ray, 9.5f, kSheepMask)) << "too far for the ray";
    EXPECT_FALSE(Physics::raycast(camera.screenPointToRay({10, 10}), 132, kSheepMask));

    sheep.setEnabled(false);
    EXPECT_EQ(Physics::raycast(ray, 132)->collider->gameObject().name(), "ground");
}

TEST_F(PhysicsTest, OverlapSpheresFindBoxesThatComeWithinTheRadius) {
    box("near", {2, 0, 0}, {1, 1, 1}, kSheepLayer);
    box("far", {5, 0, 0}, {1, 1, 1}, kSheepLayer);
    box("other layer", {0, 0, 0}, {1, 1, 1});
    BoxCollider& hidden = box("hidden", {0, 0, 0}, {1, 1, 1}, kSheepLayer);
    hidden.gameObject().setActive(false);

    // The near box spans x from 1.5 to 2.5 and so just touches the sphere, which counts as a hit.
    // The far box begins at 4.5 and is touched in the same way by the larger sphere below.
    const auto found = Physics::overlapSphere({0, 0, 0}, 1.5f, kSheepMask);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject().name(), "near");
    EXPECT_EQ(Physics::overlapSphere({0, 0, 0}, 4.5f, kSheepMask).size(), 2u);
}

TEST_F(PhysicsTest, BoundsFollowTheObjectsPlaceScaleAndTurn) {
    BoxCollider& collider = box("plot", {10, -8, 1}, {2, 1, 0});
    collider.center = {0.5f, 0, 0};
    collider.transform().setLocalScale({2, 2, 1});
    Bounds bounds = collider.bounds();
    // Scale acts on the offset too: the middle is at x = 10 + 0.5 * 2 = 11, and half the width is
    // 2 * 2 / 2 = 2, which gives 9 to 13.
    EXPECT_EQ(bounds.min, Vec3(9, -9, 1));
    EXPECT_EQ(bounds.max, Vec3(13, -7, 1));

    collider.transform().setLocalRotation(90);
    bounds = collider.bounds();
    // The turn swings the offset from x to y, so the middle becomes (10, -7) with half sizes 1 and
    // 2. That makes x run from 9 to 11 and y from -9 to -5.
    EXPECT_NEAR(bounds.min.x, 9, 1e-4f);
    EXPECT_NEAR(bounds.max.y, -5, 1e-4f);
}

}  // namespace
}  // namespace ovandrel
