/*
 * Tests how a live sheep behaves on the farm: its feeling bubble, its poses, its walking and its
 * sickness overlay. A pose sets the walker's state, one animator flag and a request to the
 * SheepEmo bubble, which takes one request per frame. For this reason tests run a frame before
 * each new request they want to see. The walker itself is also tried alone, on a bare object, for
 * its arrival distance and its facing.
 */
#include <gtest/gtest.h>

#include <set>

#include "SheepFixture.h"
#include "engine/Animator.h"
#include "farm/look/Puppet.h"

namespace ovandrel {
namespace {

class SheepLifeTest : public SheepFixture {
protected:
    // A missing picture counts as not shown, and so does one that is switched on under a hidden
    // parent.
    static bool shown(GameObject* object) { return object && object->activeInHierarchy(); }

    SheepEmo& bubble() {
        GameObject* object = Templates::instantiate(SheepEmo::kTemplate);
        return *object->getComponent<SheepEmo>();
    }

    // Joins the names of all the flags that are set, so two poses at once would read as something
    // like "walksleep" and match no case.
    static std::string flagsOf(const Sheep& sheep) {
        std::string flags;
        const Animator& animator = sheep.walker.puppet->animator();
        for (std::string_view flag : {Walker::kWalk, Walker::kFeed, Walker::kSleep, Walker::kJoy}) {
            if (animator.getBool(flag)) flags += std::string(flag);
        }
        return flags;
    }
};

TEST_F(SheepLifeTest, TheBubbleTakesOnlyTheFirstRequestOfAFrame) {
    SheepEmo& emo = bubble();
    frame();
    emo.Switch(EmoState::hunger);
    emo.Switch(EmoState::happy);
    EXPECT_TRUE(shown(emo.bubbleSprite));
    EXPECT_TRUE(shown(emo.hungerSprite));
    EXPECT_FALSE(shown(emo.happySprite));

    // A new frame lets the bubble take a request again.
    frame();
    emo.Switch(EmoState::hunger);
    emo.Switch(EmoState::sad);
    EXPECT_EQ(emo.current(), EmoState::hunger) << "a request for the state it shows still uses up the frame";

    frame();
    emo.Switch(EmoState::sleep);
    // Sleep has a picture of its own and is shown without the bubble.
    EXPECT_FALSE(shown(emo.bubbleSprite));
    EXPECT_TRUE(shown(emo.sleepSprite));
    frame();
    emo.Switch(EmoState::milk);
    EXPECT_FALSE(shown(emo.sleepSprite));
    EXPECT_TRUE(shown(emo.milkSprite));
    // This asks for the picture's own switch, so it cannot pass just because a parent is hidden.
    EXPECT_FALSE(emo.hungerSprite->activeSelf()) << "the picture shown before went";

    frame();
    emo.Switch(EmoState::none);
    for (GameObject* picture : {emo.bubbleSprite, emo.hungerSprite, emo.milkSprite, emo.sleepSprite}) {
        EXPECT_FALSE(shown(picture));
    }
}

TEST_F(SheepLifeTest, EveryPoseSetsOneFlagAndItsBubble) {
    struct Case {
        const char* name;
        void (Sheep::*pose)();
        float hunger;
        int status;
        AiState state;
        std::string flags;
        EmoState feeling;
    };
    // Hunger runs downwards: 0.4 is hungry and 0.9 is not. A hungry sheep shows it while idle,
    // walking or asleep, where it wins over the sleep picture, but feeding and milking ignore it.
    // A ghost shows no feeling in the idle and sleep cases.
    const Case cases[] = {
        {"idle", &Sheep::idle, 0.9f, Sheep::kAdult, AiState::idle, "", EmoState::none},
        {"hungry idle", &Sheep::idle, 0.4f, Sheep::kAdult, AiState::idle, "", EmoState::hunger},
        {"hungry ghost idle", &Sheep::idle, 0.4f, Sheep::kGhost, AiState::idle, "", EmoState::none},
        {"hungry walk", &Sheep::walk, 0.4f, Sheep::kAdult, AiState::walk, "walk", EmoState::hunger},
        {"feed", &Sheep::feed, 0.4f, Sheep::kAdult, AiState::feed, "feed", EmoState::happy},
        {"sleep", &Sheep::sleep, 0.9f, Sheep::kAdult, AiState::sleep, "sleep", EmoState::sleep},
        {"hungry sleep", &Sheep::sleep, 0.4f, Sheep::kAdult, AiState::sleep, "sleep", EmoState::hunger},
        {"ghost sleep", &Sheep::sleep, 0.4f, Sheep::kGhost, AiState::sleep, "sleep", EmoState::none},
        {"joy", &Sheep::joy, 0.9f, Sheep::kAdult, AiState::sleep, "joy", EmoState::happy},
        {"bored", &Sheep::bored, 0.9f, Sheep::kAdult, AiState::sleep, "joy", EmoState::sad},
        {"milk", &Sheep::milk, 0.4f, Sheep::kAdult, AiState::sleep, "joy", EmoState::none},
    };
    Sheep& subject = sheep();
    frame();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case begins in sleep, so idle, walk and feed have to change the state themselves.
        subject.walker.state = AiState::sleep;
        subject.hunger = each.hunger;
        subject.status = each.status;
        // Without this frame the bubble would drop the pose's request and still show the feeling
        // of the case before.
        frame();
        (subject.*each.pose)();
        EXPECT_EQ(subject.walker.state, each.state);
        EXPECT_EQ(flagsOf(subject), each.flags);
        EXPECT_EQ(subject.walker.emo->current(), each.feeling);
    }
}

TEST_F(SheepLifeTest, AWalkerArrivesWithinTheSquareRootOfATenthAndNeverOvershoots) {
    GameObject& body = GameObject::create("body");
    Walker walker;
    // At speed 0 the body stays at the origin, so the answer depends on distance alone: 0.3
    // squared is 0.09, under a tenth, and 0.32 squared is 0.1024, over it.
    walker.speed = 0;
    walker.destination = {0.3f, 0, 0};
    EXPECT_TRUE(walker.step(body.transform(), 1));
    walker.destination = {0.32f, 0, 0};
    EXPECT_FALSE(walker.step(body.transform(), 1));

    // The target is about 2.24 away and the step could cover 10, so the walker must stop exactly
    // on it and report arrival in that same step.
    walker.speed = 10;
    walker.destination = {1, 2, 0};
    EXPECT_TRUE(walker.step(body.transform(), 1));
    EXPECT_EQ(body.transform().position(), Vec3(1, 2, 0));
}

TEST_F(SheepLifeTest, ASheepTurnsToFaceWhereItGoesAndItsBubbleTurnsWithIt) {
    Sheep& subject = sheep();
    frame();
    // The side it faces at the start is read and not assumed, so the test holds for either.
    const bool right = subject.walker.lookingRight();
    const float side = subject.walker.emo->transform().localScale().x;
    subject.walker.face(0, 0);
    EXPECT_EQ(subject.walker.lookingRight(), right) << "straight ahead needs no turn";
    subject.walker.face(0, right ? 1.0f : -1.0f);
    EXPECT_EQ(subject.walker.lookingRight(), right);
    subject.walker.face(0, right ? -1.0f : 1.0f);
    EXPECT_NE(subject.walker.lookingRight(), right);
    // The bubble is mirrored by the sign of its x scale; its size stays the same.
    EXPECT_EQ(subject.walker.emo->transform().localScale().x, -side);
}

TEST_F(SheepLifeTest, ASheepLeftAloneWandersAboutTheFarmAndRestsBetweenWalks) {
    Sheep& subject = sheep();
    const Vec3 start = subject.transform().position();
    std::set<AiState> seen;
    bool moved = false;
    // 2400 frames are 40 seconds, time enough for walks and rests to alternate. The bounds are
    // checked in every frame, so a brief step outside the farm is caught too.
    for (int i = 0; i < 60 * 40; ++i) {
        frame();
        seen.insert(subject.walker.state);
        const Vec3 at = subject.transform().position();
        moved = moved || at != start;
        ASSERT_LE(std::abs(at.x), 10.0f);
        ASSERT_LE(std::abs(at.y), 5.0f);
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(seen.contains(AiState::walk));
    // Either kind of rest will do, as the test does not fix which one the sheep picks.
    EXPECT_TRUE(seen.contains(AiState::idle) || seen.contains(AiState::sleep));
    EXPECT_FALSE(seen.contains(AiState::feed));
}

TEST_F(SheepLifeTest, AHeldSheepStaysWhereItIsThoughItWalks) {
    Sheep& subject = sheep();
    play(0.1);
    // A destination five units away would show clearly in the position if the held sheep covered
    // any ground.
    subject.walker.destination = {5, 0, 0};
    // The press lands 0.8 above the sheep's position, so it is the body that gets hit and not the
    // point it stands on.
    press(screenOf({0, 0.8f, 0}));
    ASSERT_TRUE(subject.isPicked());
    play(1);
    EXPECT_EQ(subject.walker.state, AiState::walk);
    EXPECT_EQ(subject.transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(subject.walker.puppet->animator().speed, Walker::kHeldPlayback);
    EXPECT_EQ(subject.walker.emo->current(), EmoState::none) << "a held sheep shows no bubble";
}

TEST_F(SheepLifeTest, ASickSheepWearsItsOverlayUntilItIsCured) {
    Sheep& subject = sheep();
    subject.status = Sheep::kSick;
    frame();
    ASSERT_NE(subject.mask, nullptr);
    EXPECT_TRUE(subject.mask->activeSelf());
    subject.Cure();
    // The cured sheep becomes an adult and not a lamb, which fits the ageing pass, where sickness
    // strikes a lamb that is due to grow up.
    EXPECT_EQ(subject.status, Sheep::kAdult);
    EXPECT_FALSE(subject.mask->activeSelf());
}

}  // namespace
}  // namespace ovandrel
