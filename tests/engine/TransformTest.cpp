/*
 * Checks how local and world places are turned into one another through a parent's position,
 * rotation and scale, and how the hierarchy changes. The fixture supplies a parent with one child,
 * and the tests move, reparent or reorder them. Results are compared with a small tolerance, since
 * rotation leaves rounding errors.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"

namespace ovandrel {
namespace {

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public EngineFixture {
protected:
    GameObject& parent = GameObject::create("parent");
    GameObject& child = GameObject::create("child", parent.transform());
};

TEST_F(TransformTest, AChildFollowsItsParentsPositionScaleAndRotation) {
    parent.transform().setLocalPosition({10, 5, 1});
    parent.transform().setLocalScale({2, 2, 1});
    parent.transform().setLocalRotation(90);
    child.transform().setLocalPosition({1, 0, 0.5f});

    // Scale comes first, then rotation, then the offset: (1, 0, 0.5) scaled is (2, 0, 0.5), turned
    // by 90 degrees it is (0, 2, 0.5), and adding (10, 5, 1) gives (10, 7, 1.5).
    expectNear(child.transform().position(), {10, 7, 1.5f});
    EXPECT_FLOAT_EQ(child.transform().rotation(), 90);
    expectNear(child.transform().lossyScale(), {2, 2, 1});

    parent.transform().setLocalPosition({0, 0, 0});
    expectNear(child.transform().position(), {0, 2, 0.5f});  // a moved parent carries its child along
}

TEST_F(TransformTest, WorldPositionsGoBackToLocalOnes) {
    parent.transform().setLocalPosition({3, 4, 0});
    parent.transform().setLocalScale({-1, 2, 1});
    child.transform().setPosition({5, 8, 2});

    // The way back subtracts the offset and divides by the scale: (5, 8, 2) - (3, 4, 0) is (2, 4,
    // 2), and dividing by (-1, 2, 1) gives (-2, 2, 2). The negative scale covers a mirrored
    // parent.
    expectNear(child.transform().localPosition(), {-2, 2, 2});
    expectNear(child.transform().position(), {5, 8, 2});
    expectNear(parent.transform().inverseTransformPoint(parent.transform().transformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlaceOrTheLocalOne) {
    GameObject& other = GameObject::create("other");
    other.transform().setLocalPosition({100, 0, 0});
    other.transform().setLocalScale({2, 2, 1});
    child.transform().setLocalPosition({1, 1, 0});

    child.transform().setParent(&other.transform());
    expectNear(child.transform().position(), {1, 1, 0});
    expectNear(child.transform().lossyScale(), {1, 1, 1});
    EXPECT_EQ(parent.transform().childCount(), 0u);

    child.transform().setParent(&parent.transform(), false);
    // Passing false keeps the local place, which the earlier move under the other object had set
    // to (1 - 100) / 2 = -49.5 and 1 / 2 = 0.5.
    expectNear(child.transform().localPosition(), {-49.5f, 0.5f, 0});
}

TEST_F(TransformTest, RefusesToHangAnObjectBeneathItself) {
    GameObject& grandchild = GameObject::create("grandchild", child.transform());
    parent.transform().setParent(&grandchild.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
    // The refused call must leave the old chain whole, so the root is still the parent.
    EXPECT_EQ(&grandchild.transform().root(), &parent.transform());
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    GameObject& second = GameObject::create("second", parent.transform());
    GameObject& third = GameObject::create("third", parent.transform());
    third.transform().setAsFirstSibling();
    child.transform().setAsLastSibling();

    ASSERT_EQ(parent.transform().childCount(), 3u);
    EXPECT_EQ(&parent.transform().child(0), &third.transform());
    EXPECT_EQ(&parent.transform().child(1), &second.transform());
    EXPECT_EQ(child.transform().siblingIndex(), 2u);
}

}  // namespace
}  // namespace ovandrel
