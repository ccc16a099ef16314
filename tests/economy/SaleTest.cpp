/*
 * Sells sheep by scripted taps against the local server, then compares the outcome with what the
 * save, the farm, the server and the sold panel show. A sheep is drawn and aged on the server
 * first and then stood on the ranch, so client and server agree on it unless a test parts them on
 * purpose. Anything needed from the sheep afterwards is copied before the sale, because a
 * completed sale takes its object off the farm. Pricing and the counting label are also tested
 * directly, without a sale, and the last test restarts the game to see what survives.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "SheepTradeFarm.h"
#include "economy/sheep/ObservePanel.h"
#include "economy/sheep/SellSheepButton.h"
#include "economy/sheep/SoldPanel.h"
#include "flow/FarmController.h"
#include "platform/Platform.h"
#include "platform/desktop/ReminderLog.h"
#include "state/Language.h"
#include "state/OvandarConfig.h"
#include "ui/Label.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

class SaleTest : public testing::SheepTradeFarm {
protected:
    // Read straight from the breed's configuration, so expectations do not lean on
    // SellSheepButton::priceOf, which is itself under test.
    static int tablePrice(const Sheep& sheep) { return OvandarConfig::SheepCfg()[sheep.breedName]["price"].asInt(); }

    // The cast is to a reference, so a platform with another kind of notifier throws std::bad_cast
    // instead of yielding an empty list.
    static const std::vector<Reminder>& reminders() {
        return dynamic_cast<ReminderLog&>(Platform::current().notifications).scheduled();
    }

    // Returns right after the confirming tap without waiting for the outcome; callers wait for
    // soldPanel, or for a fixed time when no panel is due.
    void sell(const Sheep& sheep) {
        inspect(sheep);
        play("tap sellSheep");
        play("tap yes");
    }
};

TEST_F(SaleTest, AnAdultFetchesItsPriceAndLeavesTheFarmAndTheServer) {
    Sheep& sheep = sheepOnFarm();
    const std::string id = sheep.sheepID;
    const int price = tablePrice(sheep);
    SaveData& save = SaveData::instance();
    // Replaces the stage past the tutorial that the fixture set, so that the sale itself has to
    // move it from 2 to 3.
    save.tutorialStage = 2;
    // One coin above what this sale brings, so the day's revenue ends just short of the best and
    // must leave it alone.
    save.dailyRevenueHi = price + 1;
    const int coins = save.coin;
    // Schedules the reminders while the sheep is still here; the drop from three to two then
    // proves that the sale scheduled them anew.
    FarmController::instance()->UpdateLocalNotifications();
    ASSERT_EQ(reminders().size(), 3u) << "a farm with sheep is reminded of them";
    // The listener has been writing since the fixture was built, so sounds from the setup are
    // dropped first.
    sounds.clear();
    sell(sheep);
    play("until soldPanel");

    EXPECT_EQ(save.coin, coins + price);
    EXPECT_EQ(save.dailyRevenue, price);
    EXPECT_EQ(save.dailyRevenueHi, price + 1) << "a better day stays the best";
    EXPECT_EQ(save.revenueTotal, price);
    EXPECT_EQ(save.sheepSoldTotal, 1);
    EXPECT_EQ(save.tutorialStage, 3);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Good"), sounds.end());
    EXPECT_EQ(GameObject::find("sheep" + id), nullptr) << "gone from the farm";
    EXPECT_TRUE(save.Sheeps.empty() || !save.Sheeps.front());
    EXPECT_FALSE(serverStatus(id)) << "and from the server";
    EXPECT_EQ(reminders().size(), 2u) << "the reminders were made again for a farm without sheep";

    // Looks in mid-count, 0.8 seconds in; the further 1.2 seconds let the label reach the full
    // price.
    player.wait(0.8);
    const int halfway = std::stoi(textOf("priceLabel"));
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, price) << "the price counts up";
    player.wait(1.2);
    EXPECT_EQ(textOf("priceLabel"), std::to_string(price)) << "in plain digits";
}

// Sets the static price and opens the panel by hand, so the figure does not depend on a breed's
// price. The sheep is inspected first because the sold panel is reached through the parent of
// observePanel.
TEST_F(SaleTest, APriceInTheThousandsCountsUpInPlainDigits) {
    inspect(sheepOnFarm());
    const GameObject& panels = GameObject::find("observePanel")->transform().parent()->gameObject();
    SoldPanel::sellingPrice = 1540;
    OpenPanelButton::Open(&panels.getComponentInChildren<SoldPanel>(true)->gameObject());
    player.wait(2);
    EXPECT_EQ(textOf("priceLabel"), "1540");
}

TEST_F(SaleTest, OnlyAnAdultFetchesMoneyAndACursedFarmGetsHalf) {
    Sheep& sheep = sheepOnFarm();
    const int price = tablePrice(sheep);
    SaveData::instance().curse = 1;
    // Integer division drops the odd coin: a price of 401 would give 200 under the curse.
    EXPECT_EQ(SellSheepButton::priceOf(sheep), price / 2);
    SaveData::instance().curse = 0;
    EXPECT_EQ(SellSheepButton::priceOf(sheep), price);
    for (int status : {Sheep::kLamb, Sheep::kOld, Sheep::kSick, Sheep::kGhost}) {
        // Changes the local sheep alone; priceOf is called directly, so the server's status plays
        // no part.
        sheep.status = status;
        EXPECT_EQ(SellSheepButton::priceOf(sheep), 0) << status;
    }
    struct Stars {
        int star;
        int experience;
    };
    // Experience rises by three at the third and fifth star: 5, 5, 8, 8, 11.
    for (const Stars each : {Stars{1, 5}, Stars{2, 5}, Stars{3, 8}, Stars{4, 8}, Stars{5, 11}})
        EXPECT_EQ(SellSheepButton::experienceOf(each.star), each.experience) << each.star;
}

TEST_F(SaleTest, AnOldSheepGoesForNothingWithASadSound) {
    Sheep& sheep = sheepOnFarm(Sheep::kOld);
    const std::string breed = sheep.breedName;
    const int coins = SaveData::instance().coin;
    sounds.clear();
    sell(sheep);
    play("until soldPanel");
    player.wait(2);
    EXPECT_EQ(textOf("priceLabel"), "0");
    EXPECT_EQ(textOf("sheepBreed"), Language::text(breed)) << "the breed alone, without its age";
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Sad"), sounds.end());
    EXPECT_EQ(SaveData::instance().coin, coins);
    EXPECT_EQ(SaveData::instance().revenueTotal, 0);
    // The sale counts as a sheep sold even though it earned nothing.
    EXPECT_EQ(SaveData::instance().sheepSoldTotal, 1);
}

// A sale the server refuses pays nothing, so that trying again cannot pay twice for one sheep.
TEST_F(SaleTest, ASaleTheServerRefusesPaysNothingAndKeepsTheSheep) {
    Sheep& sheep = sheepOnFarm();
    const std::string id = sheep.sheepID;
    // Alters the status on the server alone. The sheep on the ranch still counts as an adult, so
    // the game offers the sale and the refusal comes from the server.
    ask([&](auto done) { GameServer::petQuery({MorVaneLogin::PetAction::updateStatus, std::stoi(id), 99}, done); });
    const int coins = SaveData::instance().coin;
    sell(sheep);
    // A fixed wait, since waiting for soldPanel would be waiting for something that must not
    // appear.
    player.wait(1);
    EXPECT_EQ(SaveData::instance().coin, coins);
    EXPECT_EQ(SaveData::instance().sheepSoldTotal, 0);
    EXPECT_NE(GameObject::find("sheep" + id), nullptr);
    EXPECT_EQ(GameObject::find("soldPanel"), nullptr);
}

TEST_F(SaleTest, NamesAndCareComeBackAfterARestart) {
    Sheep& sheep = sheepOnFarm();
    const int id = std::stoi(sheep.sheepID);
    const std::string breed = sheep.breedName;
    const std::string name = sheep.sheepName;
    earnGems(1);
    // Low enough to leave room for the doll's effect: 0.3 and the 0.5 it adds make the 0.8
    // expected after the restart.
    sheep.happiness = 0.3f;
    inspect(sheep);
    play("tap doll");
    play("tap yes");
    player.wait(1);

    FarmController::instance()->Restart();
    play("until loginNormal");
    play("tap loginNormal");
    play("until nameLabel");
    play("until sheep" + std::to_string(id));
    // Looked up afresh by pet id, because the restart builds the farm again and the earlier
    // reference must not be used.
    const Sheep& back = *GameObject::find("sheep" + std::to_string(id))->getComponent<Sheep>();
    EXPECT_EQ(back.breedName, breed);
    EXPECT_EQ(back.sheepName, name);
    EXPECT_NEAR(back.happiness, 0.8f, 0.01f) << "the care bought before, less a moment away";
}

}  // namespace
}  // namespace ovandrel
