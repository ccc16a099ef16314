/*
 * Plays the shop's item tab with scripted taps and checks prices, captions, balances and what then
 * stands on the farm. The fixture opens the tab before a test body runs, so tests start with an
 * offer to pick. Picking selects an offer and fills the price, description and button; buying goes
 * on through the question and waits for the result. The checks then read the save, the server's
 * stats and the scene, which must agree after a purchase.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "economy/shops/BuyItemTab.h"
#include "farm/SnowPlacer.h"
#include "farm/spawner/SheepSpawner.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "ui/Button.h"

namespace ovandrel::testing {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

class ItemShopTest : public ShopFixture {
protected:
    ItemShopTest() {
        play("tap shop");
        play("tap itemShop");
    }

    static BuyItemTab& tab() { return *BuyItemTab::instance(); }
    static std::string caption() { return textBelow("buyItem", "label"); }
    static bool buyable() { return GameObject::find("buyItem")->getComponent<Button>()->interactable(); }

    /// Taps an offer, scrolling the list down to it first when it lies below what shows.
    void pick(const std::string& offer) {
        // A tap that cannot be made raises ScriptError, which is answered with one drag and a
        // second for the list to settle. The loop allows four such rounds.
        for (int drag = 0; drag < 4; ++drag) {
            try {
                player.run("tap " + offer);
                return;
            } catch (const ScriptError&) {
                play("drag 360,560 360,700");
                player.wait(1);
            }
        }
        // The fifth and last try stands outside the try block, so the error for an offer that was
        // not reached is not swallowed here.
        play("tap " + offer);
    }

    void buy(const std::string& offer) {
        pick(offer);
        play("tap buyItem");
        // A failure here ends this helper before yes is tapped, but the calling test runs on to
        // its own checks.
        ASSERT_TRUE(asking());
        play("tap yes");
        player.wait(1);
    }
};

TEST_F(ItemShopTest, FarmItemsShowTheirPricesWithSeparators) {
    struct Case {
        const char* offer;
        const char* price;
        const char* description;
    };
    for (const Case& each : {Case{"offerdoll", "500", "doll"}, Case{"offerfood1", "300", "food1"},
                             Case{"offervaccine", "1,000", "vaccine"}, Case{"offerfood4", "2,000", "food4"}}) {
        pick(each.offer);
        EXPECT_EQ(textBelow("itemPrice", "amount"), each.price);
        EXPECT_EQ(textOf("itemDescription"), Language::text(each.description));
        EXPECT_EQ(caption(), Language::text("buy"));
    }
}

TEST_F(ItemShopTest, AFoodPlanIsPaidReportedAndOwnedForEveryLength) {
    // Taken before the purchase, so the span to the expiry is the plan's 8 hours plus the few
    // seconds of buying. The tolerance of 0.01 hours allows 36 seconds for that.
    const DateTime before = GameServer::ServerTime();
    buy("offerfood2");
    EXPECT_EQ(save().coin, 500);
    EXPECT_EQ(GameServer::playerStats()["coin"].asInt(), 500) << "the server heard of the spending";
    EXPECT_TRUE(SaveData::HasItem(FarmItem::food2));
    const double hours = save().foodExpire.secondsSince(before) / 3600;
    EXPECT_NEAR(hours, 8, 0.01);
    // One running plan marks all four food offers as owned, not just the one paid for.
    for (const char* food : {"offerfood1", "offerfood2", "offerfood3", "offerfood4"}) {
        pick(food);
        EXPECT_EQ(caption(), Language::text("owned")) << food;
        EXPECT_FALSE(buyable());
    }
}

TEST_F(ItemShopTest, ABoughtItemTakesItsPlaceOnTheFarm) {
    // The farm starts with 1,000 coins, so this makes 1,500: the doll takes 500 and the sunny doll
    // the remaining 1,000, which the zero balance at the end confirms.
    give(InGameCurrency::coin, 500, "coin");
    ASSERT_FALSE(GameObject::find("doll"));
    buy("offerdoll");
    EXPECT_TRUE(GameObject::find("doll")) << "the plush sits on the ranch";
    buy("offersunny");
    ASSERT_TRUE(SheepSpawner::SunnyDoll());
    EXPECT_TRUE(SheepSpawner::SunnyDoll()->activeSelf());
    EXPECT_TRUE(SaveData::HasItem(FarmItem::doll));
    EXPECT_TRUE(SaveData::HasItem(FarmItem::sunny));
    EXPECT_EQ(save().coin, 0);
}

TEST_F(ItemShopTest, AnUnaffordablePriceNeverReachesTheQuestion) {
    pick("offerfood4");
    play("tap buyItem");
    EXPECT_TRUE(floating(Language::text("cannotAfford")));
    // The pot is priced in gems, so the refusal has its own text. The question is checked once,
    // after both refusals.
    pick("offerPOT02");
    play("tap buyItem");
    EXPECT_TRUE(floating(Language::text("cannotAffordGem")));
    EXPECT_FALSE(asking());
}

TEST_F(ItemShopTest, ABoughtTreeStandsAndAnOwnedOneIsTakenOffAndPutBackForNothing) {
    give(InGameCurrency::gem, 60, "gem");
    pick("offerTREE03");
    EXPECT_EQ(textBelow("itemPrice", "amount"), "60");
    EXPECT_TRUE(shownBelow("itemPrice", "gem")) << "priced in gems";

    buy("offerTREE03");
    EXPECT_EQ(save().gem, 0);
    EXPECT_EQ(save().activeTree, "TREE03");
    EXPECT_EQ(caption(), Language::text("cancel"));
    EXPECT_EQ(textBelow("itemPrice", "amount"), "");

    // With the tree owned, the same button switches it: cancel clears activeTree, apply sets it
    // again, and the gems stay at 0 throughout.
    play("tap buyItem");
    EXPECT_FALSE(asking()) << "no question for what is owned";
    EXPECT_EQ(save().activeTree, "");
    EXPECT_EQ(caption(), Language::text("apply"));
    play("tap buyItem");
    EXPECT_EQ(save().activeTree, "TREE03");
    EXPECT_EQ(save().gem, 0);
}

TEST_F(ItemShopTest, EachStatueIsOfferedAndOneBoughtStandsOnTheRanchInPlaceOfTheOther) {
    // The gifts equal the two statues' joint price of 4,000 coins and 90 gems, so both balances
    // must come back to these starting values.
    const auto coins = save().coin;
    const auto gems = save().gem;
    give(InGameCurrency::coin, 4000, "coin");
    give(InGameCurrency::gem, 90, "gem");
    buy("offerSTATUE01");
    EXPECT_EQ(save().activeStatue, "STATUE01");
    ASSERT_NE(SnowPlacer::instance()->statue(), nullptr) << "the statue stands on the ranch";
    // The save holds a single active statue, so the second purchase overwrites the first without
    // any step to remove it.
    buy("offerSTATUE02");
    EXPECT_EQ(save().activeStatue, "STATUE02");
    EXPECT_EQ(save().coin, coins) << "each paid its price";
    EXPECT_EQ(save().gem, gems);
    ASSERT_NE(SnowPlacer::instance()->statue(), nullptr);
}

TEST_F(ItemShopTest, AnOwnedExtraCannotBeBoughtAgainAndAnUnlistedOneIsFree) {
    give(InGameCurrency::gem, 500, "gem");
    buy("offerEXTRA_MILK");
    EXPECT_EQ(caption(), Language::text("owned"));
    EXPECT_FALSE(buyable());

    // Emptying the server's price table leaves the pot without an entry, and it must then show as
    // 0 coins instead of failing.
    GameServer::ExchangeRate().clear();
    pick("offerPOT01");
    EXPECT_EQ(textBelow("itemPrice", "amount"), "0");
    EXPECT_TRUE(shownBelow("itemPrice", "coin"));
}

}  // namespace
}  // namespace ovandrel::testing
