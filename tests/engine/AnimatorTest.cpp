/*
 * These tests run an Animator on a small tree of a sheep with legs and a sprite, and check its
 * state, its clock and what the clips write into the tree. Parameters set on the animator are
 * weighed against the controller's transitions when a frame runs, so most checks follow a call to
 * frame or play. Calling Animator::play or showing the object again changes the state at once,
 * without a frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"

namespace ovandrel {
namespace {

using Test = AnimatorCondition::Test;

// A sheep-like rig: idle, walk while "walk" is set, and a one-shot blink on a trigger.
std::shared_ptr<const AnimatorController> rig() {
    auto idle = std::make_shared<AnimationClip>(AnimationClip{.name = "idle", .length = 1});
    auto walk = std::make_shared<AnimationClip>(AnimationClip{
        .name = "walk",
        .length = 1,
        .tracks = {{.path = "legs", .property = AnimatedProperty::positionY, .curve = Curve::linear(0, 0, 1, 1)}},
    });
    // Alpha falls from 1 to 0 over half a second and the picture changes halfway, at 0.25 s.
    // Without a path the track acts on the animator's own object.
    auto blink = std::make_shared<AnimationClip>(AnimationClip{
        .name = "blink",
        .length = 0.5f,
        .loop = false,
        .tracks = {{.property = AnimatedProperty::alpha, .curve = Curve::linear(0, 1, 0.5f, 0)}},
        .pictures = {{.frames = {{0, "Art/open.svg"}, {0.25f, "Art/shut.svg"}}}},
    });
    // A transition without a from applies in whatever state the animator is. The last one has no
    // condition but an exit time of 1, so it waits until blink has played through once.
    return std::make_shared<AnimatorController>(AnimatorController{
        .parameters = {{"walk", AnimatorParameter::Type::boolean}, {"blink", AnimatorParameter::Type::trigger}},
        .states = {{"idle", idle}, {"walk", walk}, {"blink", blink, 1}},
        .transitions =
            {
                {.from = "idle", .to = "walk", .conditions = {{"walk", AnimatorCondition::Test::isTrue}}},
                {.from = "walk", .to = "idle", .conditions = {{"walk", Test::isFalse}}},
                {.to = "blink", .conditions = {{"blink", Test::trigger}}},
                {.from = "blink", .to = "idle", .exitTime = 1},
            },
    });
}

// The members are built in the order they stand in: legs needs the sheep's transform, and the walk
// track finds its target by the name "legs" beneath the sheep.
class AnimatorTest : public EngineFixture {
protected:
    GameObject& sheep = GameObject::create("sheep");
    GameObject& legs = GameObject::create("legs", sheep.transform());
    Sprite& look = sheep.addComponent<Sprite>("Art/open.svg");
    Animator& animator = sheep.addComponent<Animator>(rig());
};

TEST_F(AnimatorTest, ParametersLeadFromStateToStateAndClipsDriveTheTree) {
    EXPECT_EQ(animator.currentState(), "idle");
    animator.setBool("walk", true);
    frame();
    EXPECT_EQ(animator.currentState(), "walk");
    play(0.5);
    EXPECT_NEAR(legs.transform().localPosition().y, 0.5f, 0.02f);

    // Half a clip has been played already; 0.25 s at four times the speed adds a whole one, giving
    // 1.5. The normalized time counts on past 1 while the pose wraps back to the middle.
    animator.speed = 4;
    play(0.25);
    EXPECT_NEAR(animator.normalizedTime(), 1.5f, 0.05f) << "four times as fast";
    EXPECT_NEAR(legs.transform().localPosition().y, 0.5f, 0.05f) << "the walk goes round";

    animator.setBool("walk", false);
    frame();
    EXPECT_EQ(animator.currentState(), "idle");
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndAOneShotReturnsOnceItHasPlayed) {
    animator.setTrigger("blink");
    frame();
    EXPECT_EQ(animator.currentState(), "blink");
    EXPECT_FALSE(animator.getBool("blink"));
    // 0.3 s is past the picture change at 0.25 s, and alpha is down to 1 - 0.3 / 0.5 = 0.4.
    // Another 0.3 s passes the end of the clip.
    play(0.3);
    EXPECT_EQ(look.picture(), "Art/shut.svg");
    EXPECT_LT(look.color.a, 0.5f);
    play(0.3);
    EXPECT_EQ(animator.currentState(), "idle");
}

TEST_F(AnimatorTest, StartsAgainWhenShownAndIgnoresUnknownParameters) {
    animator.setBool("walk", true);
    // Setting an unknown parameter does not create it, and reading it gives 0.
    animator.setFloat("nonsense", 3);
    frame();
    EXPECT_FALSE(animator.hasParameter("nonsense"));
    EXPECT_EQ(animator.getFloat("nonsense"), 0);
    sheep.setActive(false);
    sheep.setActive(true);
    // No frame has run since the object was shown, so the return to the first state happens within
    // setActive, although walk had been set before.
    EXPECT_EQ(animator.currentState(), "idle");
    animator.play("blink");
    EXPECT_EQ(animator.currentState(), "blink");
}

// Transitions without an exit time, as a sheep's rig has, which the animator stops asking while nothing changes.
TEST_F(AnimatorTest, ParametersSetAfterFramesAtRestStillLeadAndAStatePlayedDirectlyIsLeftByTheRules) {
    auto idle = std::make_shared<AnimationClip>(AnimationClip{.name = "idle", .length = 1});
    auto walk = std::make_shared<AnimationClip>(AnimationClip{
        .name = "walk",
        .length = 1,
        .tracks = {{.path = "legs", .property = AnimatedProperty::positionY, .curve = Curve::linear(0, 0, 1, 1)}},
    });
    // Both rules apply in any state, and the one to walk stays true while walking. The legs
    // reaching 0.5 below shows that it does not start the clip over each frame.
    animator.setController(std::make_shared<AnimatorController>(AnimatorController{
        .parameters = {{"walk", AnimatorParameter::Type::boolean}},
        .states = {{"idle", idle}, {"walk", walk}},
        .transitions = {{.to = "walk", .conditions = {{"walk", AnimatorCondition::Test::isTrue}}},
                        {.to = "idle", .conditions = {{"walk", AnimatorCondition::Test::isFalse}}}},
    }));
    // A second without any change brings the animator to rest before the parameter is set.
    play(1);
    animator.setBool("walk", true);
    frame();
    EXPECT_EQ(animator.currentState(), "walk");
    play(0.5);
    EXPECT_NEAR(legs.transform().localPosition().y, 0.5f, 0.02f) << "the walk's track moves on while at rest";
    animator.setBool("walk", true);
    frame();
    EXPECT_EQ(animator.currentState(), "walk") << "a parameter set to what it holds changes nothing";
    animator.setBool("walk", false);
    frame();
    EXPECT_EQ(animator.currentState(), "idle");
    play(1);
    animator.play("walk");
    frame();
    EXPECT_EQ(animator.currentState(), "idle") << "with walk unset, the rules lead back";
}

}  // namespace
}  // namespace ovandrel
