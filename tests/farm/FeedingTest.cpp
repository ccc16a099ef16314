/*
 * Follows food from the finger to the sheep: it is carried, dropped, found by a hungry sheep and
 * eaten, or set free when that sheep leaves. Touches go through the farm view, so the fixture
 * first points the view's layer mask at sheep and feed. Meals and walks take time, which is why
 * tests play several seconds and then look at handles, which turn empty once their object is gone.
 * The last two tests cover the bowl that asks before it is thrown out and the bar that blocks one
 * feed.
 */
#include <gtest/gtest.h>

#include "SheepFixture.h"
#include "engine/SortingLayers.h"
#include "farm/Feed.h"
#include "farm/FeedBar.h"
#include "farm/FeedBowl.h"
#include "farm/SheepFunction.h"
#include "state/FarmItem.h"
#include "state/Language.h"
#include "state/OvandarConfig.h"
#include "ui/Label.h"
#include "ui/TouchArea.h"
#include "widgets/ConfirmationWindow.h"

namespace ovandrel {
namespace {

/// The farm with its feed and bowl templates, the confirmation window, and touches reaching sheep, feed and bowl.
class FeedingTest : public SheepFixture {
protected:
    FeedingTest() {
        Feed::addTemplates();
        FeedBowl::addTemplate();
        // Replaces the base fixture's mask; without this, touches would not be looked for on the
        // layers of sheep and feed.
        background->layerMask = SheepFunction::SheepLayer | SheepFunction::feedLayer;
        addConfirmationWindow();
        play(1);
    }

    Feed& portion(const std::string& key, Vec3 at) {
        return *Templates::instantiate(std::string(Feed::kTemplates) + key, at)->getComponent<Feed>();
    }

    /// Picks the object at `from` up by touch, carries it to `to` and lets go.
    void carry(Vec3 from, Vec3 to) {
        // Both ends are raised by the same 0.4, so the object is gripped above its origin while
        // the distance carried stays the same.
        drag(screenOf(from + Vec3(0, 0.4f, 0)), screenOf(to + Vec3(0, 0.4f, 0)), 6);
        play(0.3);
        release();
        frame();
    }
};

TEST_F(FeedingTest, EveryFeedOfTheTableLiesOnTheGroundBehindTheSheepWithItsFoodId) {
    for (const auto& [key, row] : OvandarConfig::FeedCfg().members()) {
        Feed& feed = portion(key, {0, 0, 0});
        EXPECT_EQ(feed.feedID, key);
        EXPECT_EQ(feed.id, row["id"].asInt()) << key;
        for (const Handle<Sprite>& sprite : feed.sprites) {
            ASSERT_TRUE(sprite) << key;
            // The feed must lie below even the lowest layer that the depth order hands out, or it
            // could cover a sheep.
            EXPECT_LT(SortingLayers::order(sprite->sortingLayerID()),
                      SortingLayers::order(SortingLayers::id(FarmLayers::step(FarmLayers::kFirstStep))));
        }
        feed.gameObject().destroy();
    }
}

TEST_F(FeedingTest, FoodCarriedToAHungrySheepIsEatenThere) {
    Sheep& hungry = listed(1, Sheep::kAdult, {4, 0, 0});
    hungry.hunger = 0.3f;
    Handle<Feed> hay = &portion("feed1", {-4, 0, 0});
    play(0.2);
    // Lets go one unit beside the sheep, not on it, so the sheep has to notice the food and come
    // to it.
    carry({-4, 0, 0}, {3, 0, 0});
    ASSERT_TRUE(hungry.isFeeding());
    play(9);
    EXPECT_FALSE(hay);
    // The value rises with eating, from 0.3 up to 1, so a low number is what makes a sheep hungry.
    EXPECT_EQ(hungry.hunger, 1);
}

TEST_F(FeedingTest, FoodLetGoOnAHungryLambStaysWhereItFellAndIsEatenWhateverTheDice) {
    Sheep& lamb = listed(1, Sheep::kLamb, {4, 0, 0});
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        // Chance may steer what the lamb does, so the same drop is repeated under ten seeds.
        Random::seedGame(seed);
        lamb.hunger = 0.2f;
        // The previous round fed the lamb and may have moved it, so hunger and place are both set
        // again.
        lamb.transform().setPosition({4, 0, 0});
        Handle<Feed> hay = &portion("feed1", {-6, 3, 0});
        play(0.2);
        carry({-6, 3, 0}, {4, 0, 0});
        const Vec3 fell = hay->transform().position();
        EXPECT_NEAR(fell.x, 4, 0.5f) << "seed " << seed << ": not pushed off the lamb";
        EXPECT_NEAR(fell.y, 0, 0.5f) << "seed " << seed;
        EXPECT_TRUE(lamb.isFeeding()) << "seed " << seed;
        play(9);
        EXPECT_FALSE(hay) << "seed " << seed;
    }
}

TEST_F(FeedingTest, FoodLetGoOnTheBackOfALambAtTheFarmsEdgeFallsWithinItsReach) {
    Sheep& lamb = listed(1, Sheep::kLamb, {4, 4.5f, 0});
    lamb.hunger = 0.2f;
    Handle<Feed> hay = &portion("feed1", {-6, 0, 0});
    play(0.2);
    // The lamb may have wandered while time was played, so it is put back at the edge before the
    // drop.
    lamb.transform().setPosition({4, 4.5f, 0});
    // The area ends at a height of 5, so a drop at 5.8 is out of bounds and gets pulled in; too
    // strong a pull would take the food out of the lamb's reach.
    carry({-6, 0, 0}, {4, 5.8f, 0});
    EXPECT_GT(hay->transform().position().y, 3.5f) << "pulled just inside the edge, not far into the farm";
    EXPECT_TRUE(lamb.isFeeding());
}

TEST_F(FeedingTest, FoodThatASheepWasOnItsWayToIsFreeAgainWhenTheSheepGoes) {
    Sheep& sold = listed(1, Sheep::kAdult, {4, 0, 0});
    Sheep& parked = listed(2, Sheep::kAdult, {-4, 0, 0});
    for (Sheep* each : {&sold, &parked}) each->hunger = 0.2f;
    Feed& first = portion("feed2", {3, 2, 0});
    Feed& second = portion("feed3", {-3, 2, 0});
    play(0.2);
    sold.eat(first);
    parked.eat(second);
    // Food that a sheep is heading for cannot be touched. Whoever leaves before the meal has to
    // hand it back, or no finger could pick it up again.
    ASSERT_FALSE(first.collider()->enabled());

    sold.GetSold();
    parked.GoToHell();
    play(8);
    EXPECT_TRUE(first.collider()->enabled()) << "a finger can take it to another sheep";
    EXPECT_TRUE(second.collider()->enabled());
    EXPECT_FALSE(parked.isFeeding());
    EXPECT_LT(parked.transform().position().y, -50) << "a parked sheep stays out of sight";
}

TEST_F(FeedingTest, AMealBegunGoesOnWithoutASheepThatWasSold) {
    Sheep& eater = listed(1, Sheep::kAdult, {2, 0, 0});
    eater.hunger = 0.2f;
    Handle<Feed> food = &portion("feed4", {0, 0, 0});
    play(0.2);
    eater.eat(*food);
    play(3);
    // The sheep has to be sold after the meal began, since before that point the food would be set
    // free instead.
    ASSERT_TRUE(food->fading());
    eater.GetSold();
    play(5);
    EXPECT_FALSE(food) << "it faded and went, reaching no one";
}

TEST_F(FeedingTest, TheBowlThrownOffTheFarmAsksAndGoesOnlyOnAYes) {
    TextLocalization::Language::setLanguage(R"({"throwBowl":"Throw the food out?"})");
    SaveData::AddItem(FarmItem::food1);
    Handle<GameObject> bowl = Templates::instantiate(FeedBowl::kTemplate, {0, 0, 0});
    play(0.5);

    // The area ends at -10, so -14 counts as thrown out and opens the question.
    carry({0, 0, 0}, {-14, 0, 0});
    play(0.2);
    ASSERT_TRUE(window->activeSelf());
    EXPECT_EQ(description->text(), "Throw the food out?");
    ConfirmationWindow::Confirm(false);
    play(1);
    ASSERT_TRUE(bowl);
    EXPECT_TRUE(SaveData::HasItem(FarmItem::food1));
    EXPECT_GT(bowl->transform().position().x, -10) << "back inside the farm";
    // Nothing has been written to storage so far; the answer yes does that later, together with
    // removing the item.
    EXPECT_FALSE(services.preferences.has("data"));

    // The bowl was pulled back after the first throw, so it is gripped where it lies now and not
    // at its starting point.
    carry(bowl->transform().position(), {-14, 0, 0});
    play(0.2);
    ASSERT_TRUE(window->activeSelf()) << "asked again at every throw";
    ConfirmationWindow::Confirm(true);
    play(1);
    EXPECT_FALSE(bowl);
    EXPECT_FALSE(SaveData::HasItem(FarmItem::food1));
    EXPECT_TRUE(services.preferences.has("data")) << "saved";
}

TEST_F(FeedingTest, AFamineCrossesOutOneFeedOfTheBarAndAnyOtherIndexBlocksNothing) {
    GameObject& holder = GameObject::create("feedBar");
    FeedBar& bar = holder.addComponent<FeedBar>();
    for (int i = 0; i < 9; ++i) {
        GameObject& feed = GameObject::create("feed" + std::to_string(i + 1), holder.transform());
        feed.addComponent<TouchArea>();
        bar.feeds.emplace_back(&feed);
    }
    GameObject& cross = GameObject::create("cross", holder.transform());
    // Starts hidden, so that finding it active later shows that Block() turned it on.
    cross.setActive(false);
    bar.cross = &cross;
    const auto touchable = [&](int index) { return bar.feeds[index]->getComponent<TouchArea>()->enabled(); };

    bar.Block(4);
    EXPECT_EQ(bar.blocked(), 4);
    EXPECT_FALSE(touchable(4));
    EXPECT_TRUE(cross.activeSelf());
    EXPECT_EQ(cross.transform().parent(), &bar.feeds[4]->transform());

    // Valid indexes run from 0 to 8, so these are one below, one past the end and far beyond. The
    // first of them must also lift the block that is still on feed 4.
    for (int stored : {-1, 9, 42}) {
        bar.Block(stored);
        EXPECT_EQ(bar.blocked(), FeedBar::kNone) << stored;
        EXPECT_FALSE(cross.activeSelf()) << stored;
        for (int i = 0; i < 9; ++i) EXPECT_TRUE(touchable(i)) << stored;
    }
}

}  // namespace
}  // namespace ovandrel
