/*
 * Follows a meal from a sheep or a portion being let go, through the walk and the eating, to the
 * changed care values, and checks who refuses food and how the hunger clock drains a sheep.
 * portion() lays food on the layer that sheep search, and play() then lets time pass for walking,
 * fading and ticking. The building bonus is static state shared by all meals and has to be reset
 * by the test that changes it.
 */
#include <gtest/gtest.h>

#include <bit>

#include "SheepFixture.h"
#include "engine/Sprite.h"
#include "farm/Feed.h"
#include "farm/SheepFunction.h"
#include "state/OvandarConfig.h"

namespace ovandrel {
namespace {

class SheepMealTest : public SheepFixture {
protected:
    SheepMealTest() { play(1.5); }

    /// A portion of the feed table's row `feedID` lying at `at`.
    Feed& portion(Vec3 at, const std::string& feedID = "feed2", int id = 2) {
        GameObject& object = GameObject::create("feed");
        // feedLayer is a mask while setLayer() takes a layer's number, so the position of the
        // mask's lowest set bit is used: a mask of 256 would give layer 8. std::countr_zero takes
        // unsigned types alone, hence the cast.
        object.setLayer(std::countr_zero(static_cast<unsigned>(SheepFunction::feedLayer)));
        object.transform().setPosition(at);
        object.addComponent<BoxCollider>(Vec3(0.8f, 0.8f, 1));
        Sprite& sprite = object.addComponent<Sprite>();
        Feed& feed = object.addComponent<Feed>();
        feed.feedID = feedID;
        feed.id = id;
        feed.sprites[0] = &sprite;
        return feed;
    }

    Feed& food() { return portion({1, 0, 0}); }
};

TEST_F(SheepMealTest, AHungrySheepLetGoNextToFoodWalksToItEatsItAndIsFull) {
    Sheep& subject = listed(1, Sheep::kLamb);
    // Low enough to eat: 0.5 sends a sheep to its food, while 0.6 in a later test does not.
    subject.hunger = 0.5f;
    subject.petted = 2;
    subject.happiness = 0.95f;
    // The food is destroyed once eaten, so it is held by a handle that can tell, not by a
    // reference.
    Handle<Feed> meal = &food();
    play(0.1);
    subject.onPress(false);
    ASSERT_TRUE(subject.isFeeding());
    EXPECT_FALSE(subject.collider()->enabled()) << "no one else can touch or find the eating sheep";
    EXPECT_FALSE(meal->collider()->enabled());
    // The food lies at x 1. The sheep stops 1.55 to its left, at -0.55, and 0.675 higher.
    EXPECT_EQ(subject.walker.destination, Vec3(1 - 1.55f, 0.675f, 0));
    play(6);
    EXPECT_FALSE(meal);
    EXPECT_FALSE(subject.isFeeding());
    EXPECT_EQ(subject.walker.state, AiState::idle);
    // A meal fills the sheep up to exactly 1, whatever was left before.
    EXPECT_EQ(subject.hunger, 1);
    EXPECT_EQ(subject.petted, 0);
    EXPECT_EQ(subject.eaten, 1);
    EXPECT_NEAR(subject.happiness, 0.95f + 0.04f, 1e-5f) << "no cap on happiness";
    EXPECT_TRUE(subject.collider()->enabled());
    EXPECT_TRUE(subject.hasHungerClock());
}

TEST_F(SheepMealTest, ASheepSoldWhileItEatsHearsNothingMoreFromItsFoodOrItsClock) {
    Sheep& subject = listed(1, Sheep::kLamb);
    subject.hunger = 0.3f;
    subject.hungerUpdate();
    Handle<Feed> meal = &food();
    play(0.1);
    subject.onPress(false);
    ASSERT_TRUE(subject.isFeeding());
    play(2.5);  // at the food, which has begun to fade
    Handle<Sheep> gone = &subject;
    SheepList::RemoveSheep(subject);
    // Long enough for the fade to end and for calls of the meal still pending to come due, none of
    // which may reach the removed sheep.
    play(8);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(meal) << "the food fades away all the same";
    EXPECT_TRUE(SaveData::instance().Sheeps.empty());
}

TEST_F(SheepMealTest, TheFeedBuildingAddsToEveryMealByItsRank) {
    EXPECT_EQ(Feed::GetBuildingBonus(), 0);
    MorVaneLogin::GameServer::BuildList().push_back({.id = 1, .type = "BD04", .rank = 4});
    EXPECT_EQ(Feed::GetBuildingBonus(), 0) << "until it is worked out again";
    Feed::UpdateBonus();
    EXPECT_NEAR(Feed::GetBuildingBonus(), 0.02f, 1e-6f);
    // The bonus is static and would otherwise stay at 0.02 for the tests that follow.
    Feed::ResetStatic();
}

TEST_F(SheepMealTest, ASheepWithFavouritesRefusesOtherFoodAndLearnsItsLikes) {
    Sheep& choosy = listed(1, Sheep::kAdult);
    choosy.hunger = 0.2f;
    choosy.favefood = {3, 7};
    portion({1, 0, 0}, "feed2", 2);
    play(0.1);
    choosy.onPress(false);
    EXPECT_FALSE(choosy.isFeeding());
    EXPECT_EQ(choosy.walker.emo->current(), EmoState::sad);
    // A refusal teaches the player nothing: both places still hold 0.
    EXPECT_EQ(choosy.knownfood, (std::vector<int>{0, 0}));

    EXPECT_TRUE(choosy.matchFood(7));
    // 7 is the second favourite, so it is noted in the second place, and the 0 for the 3 stays.
    EXPECT_EQ(choosy.knownfood, (std::vector<int>{0, 7}));
}

TEST_F(SheepMealTest, OnlyAHungrySheepOnTheFarmLooksForFood) {
    Sheep& full = listed(1, Sheep::kAdult, {-4, 0, 0});
    Sheep& ghost = listed(2, Sheep::kGhost, {4, 0, 0});
    full.hunger = 0.6f;
    // As hungry as can be, so its refusal comes from being a ghost. Both sheep have a portion one
    // unit to their right.
    ghost.hunger = 0;
    portion({-3, 0, 0});
    portion({5, 0, 0});
    play(0.1);
    full.onPress(false);
    ghost.onPress(false);
    EXPECT_FALSE(full.isFeeding());
    EXPECT_FALSE(ghost.isFeeding());
    EXPECT_FALSE(ghost.matchFood(2)) << "a ghost refuses without a bubble";
}

TEST_F(SheepMealTest, FoodDroppedByAHungrySheepIsEatenByIt) {
    Sheep& subject = listed(1, Sheep::kAdult);
    subject.hunger = 0.3f;
    Feed& meal = food();
    play(0.1);
    meal.onPress(false);
    EXPECT_TRUE(subject.isFeeding());
}

TEST_F(SheepMealTest, TheHungerClockEmptiesASheepAHundredthAtATickInItsBreedsTime) {
    Sheep& subject = listed(1, Sheep::kAdult);
    subject.hunger = 0.015f;
    subject.hungerUpdate();
    // The table gives minutes for a whole emptying; times 60 makes seconds, and a hundredth of
    // that is one tick. A breed of 120 minutes would tick every 72 seconds.
    const double tick = OvandarConfig::SheepCfg()[std::string(kBreed)]["hunger"].asDouble() * 60 * 0.01;
    // The clock counts down in single floats, which drift by a second or so over a tick this long.
    play(tick + 3);
    EXPECT_NEAR(subject.hunger, 0.005f, 1e-5f);
    // A second tick would take 0.005 to -0.005, so the result is held at 0 and can be compared
    // exactly.
    play(tick);
    EXPECT_EQ(subject.hunger, 0) << "never below empty";
}

}  // namespace
}  // namespace ovandrel
