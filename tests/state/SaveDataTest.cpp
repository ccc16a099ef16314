/*
 * Drives the single shared save record through its static operations and checks the outcome in the
 * record's fields, the text stored under "data" and a count of HUD signals. Changes made through
 * record() are what the next static call works on, so tests set a starting value there first. The
 * count comes from a handler that the fixture connects to a static signal.
 */
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "engine/GameObject.h"
#include "state/SaveData.h"

namespace ovandrel {
namespace {

class SaveDataTest : public SaveFixture {
protected:
    SaveDataTest() {
        SaveData::updateHUD.connect([this] { ++hudRefreshes; });
    }
    // The handler captures this, so one left connected to the static signal would write to a
    // destroyed fixture at the next emission.
    ~SaveDataTest() override { SaveData::updateHUD.clear(); }

    int hudRefreshes = 0;
};

TEST_F(SaveDataTest, ANewRecordHasTheStartingBalancesAndNothingElse) {
    const SaveData& fresh = record();
    EXPECT_EQ(fresh.coin, 1000);
    EXPECT_EQ(fresh.gem, 10);
    EXPECT_EQ(fresh.level, 1);
    EXPECT_EQ(fresh.xp + fresh.ticketC + fresh.ticketG + fresh.tutorialStage + fresh.items + fresh.curse, 0);
    EXPECT_EQ(fresh.playerID + fresh.playerName + fresh.salesDate + fresh.activeCharacter, "");
    EXPECT_EQ(fresh.eventOccurred, (std::array<int, 10>{}));
    EXPECT_TRUE(fresh.Sheeps.empty());
    EXPECT_TRUE(fresh.saveJSON.isObject() && fresh.saveJSON.empty());
    EXPECT_EQ(fresh.timeStamp, DateTime::min());
    EXPECT_NE(GameObject::find("Total Playing Time"), nullptr);
    // Playing time grows in steps of 0.01 hour, which is 36 seconds: a continuous count would give
    // 36.1 / 3600 = 0.01003 and fail the comparison.
    play(36.1);
    EXPECT_FLOAT_EQ(fresh.totalPlayingTime.time, 0.01f);
}

TEST_F(SaveDataTest, OnlyCoinsAndGemsCanBeAfforded) {
    // Tickets are held so that the refusal comes from the currency and not from an empty balance.
    record().ticketC = 5;
    EXPECT_FALSE(SaveData::canAfford({InGameCurrency::tickC, 1}));
    EXPECT_TRUE(SaveData::canAfford({InGameCurrency::coin, 1000}));
    EXPECT_FALSE(SaveData::canAfford({InGameCurrency::coin, 1001}));
    EXPECT_TRUE(SaveData::canAfford({InGameCurrency::gem, 10}));
    EXPECT_FALSE(SaveData::canAfford({InGameCurrency::gem, 11}));
}

TEST_F(SaveDataTest, PayingAndEarningMoveTheirOwnBalanceAndRefreshTheHud) {
    const struct {
        InGameCurrency currency;
        int SaveData::*balance;
    } table[] = {{InGameCurrency::coin, &SaveData::coin},
                 {InGameCurrency::gem, &SaveData::gem},
                 {InGameCurrency::tickC, &SaveData::ticketC},
                 {InGameCurrency::tickG, &SaveData::ticketG}};
    for (const auto& row : table) {
        const int before = record().*row.balance;
        // With coins: 1000 held, 1005 paid, leaves -5, and 8 earned makes 3.
        SaveData::pay({row.currency, before + 5});
        EXPECT_EQ(record().*row.balance, -5) << "no floor";
        SaveData::earnCurrency(row.currency, 8);
        EXPECT_EQ(record().*row.balance, 3);
    }
    EXPECT_EQ(hudRefreshes, 8);

    SaveData::pay({InGameCurrency::credit, 50});
    SaveData::earnCurrency(InGameCurrency::tickR, 50);
    // The loop left each of the four balances at 3, so 12 shows that these two currencies moved
    // none, though both calls still signal.
    EXPECT_EQ(record().coin + record().gem + record().ticketC + record().ticketG, 12);
    EXPECT_EQ(hudRefreshes, 10);
}

TEST_F(SaveDataTest, TheFourFoodsShareOneBit) {
    SaveData::AddItem(FarmItem::food3);
    EXPECT_TRUE(SaveData::HasItem(FarmItem::food1));
    EXPECT_EQ(record().items, 64);
    SaveData::RemoveItem(FarmItem::food4);
    EXPECT_FALSE(SaveData::HasItem(FarmItem::food3));

    SaveData::AddItem(FarmItem::dog);
    // Exactly 16 also proves that removing food4 cleared the 64 that food3 had set.
    EXPECT_EQ(record().items, 16);
    SaveData::AddItem(FarmItem::saving);
    SaveData::RemoveItem(FarmItem::dog);
    EXPECT_TRUE(SaveData::HasItem(FarmItem::saving));
    EXPECT_FALSE(SaveData::HasItem(FarmItem::doll));
}

TEST_F(SaveDataTest, TheTutorialStageOnlyRisesExceptByTheServer) {
    record().tutorialStage = 5;
    SaveData::SetTutorialStage(3);
    EXPECT_EQ(record().tutorialStage, 5);
    SaveData::SetTutorialStage(6);
    EXPECT_EQ(record().tutorialStage, 6);

    record().tutorialStage = 7;
    // Statistics replace the stage even downwards, and a number sent as text, such as xp, is still
    // read.
    SaveData::UpdateStats(Json::parse(R"({"playerLvl":4,"xp":"90","coin":300,"gem":2,"tickC":1,"tutorialStage":3})"));
    EXPECT_EQ(record().tutorialStage, 3);
    EXPECT_EQ(record().level, 4);
    EXPECT_EQ(record().xp, 90);
    EXPECT_EQ(record().coin, 300);
    EXPECT_EQ(record().ticketC, 1);
    EXPECT_EQ(record().ticketG, 0) << "a missing statistic is 0";
    EXPECT_EQ(hudRefreshes, 0);
    EXPECT_FALSE(preferences.has("data")) << "no save either";

    // A null tree changes nothing, whereas a member missing from an object is set to 0.
    SaveData::UpdateStats(Json());
    EXPECT_EQ(record().level, 4);
}

TEST_F(SaveDataTest, ExperienceFollowsTheServersStatisticsEvenAfterAFailedRequest) {
    record().level = 9;
    // The level comes from the statistics, not from the 5 points, so 9 turns to 0; the signal and
    // the save follow regardless.
    SaveData::earnXp(5);
    EXPECT_EQ(record().level, 0) << "no statistics before a login";
    EXPECT_EQ(hudRefreshes, 1);
    EXPECT_TRUE(preferences.has("data"));
}

TEST_F(SaveDataTest, AReleaseStartsAFreshRecordAndEndsAnyCloudLoad) {
    record().coin = 5;
    // The flag is static, outside the record, so replacing the record alone would leave it set.
    SaveData::cloudLoading = true;
    SaveData::Release();
    EXPECT_EQ(record().coin, 1000);
    EXPECT_FALSE(SaveData::cloudLoading);
    EXPECT_EQ(record().totalPlayingTime.time, 0);
}

TEST_F(SaveDataTest, TheSheepListHoldsOnlySheepThatLive) {
    LiveSheep& first = spawnSheep(7, "Bo");
    LiveSheep& second = spawnSheep(9, "Ann");
    EXPECT_EQ(second.sheepID, "9");
    first.gameObject().destroy();
    frame();
    SaveData::save();
    EXPECT_EQ(stored()["sheepData"].size(), 1u);
    EXPECT_EQ(stored()["sheepData"]["9"]["sheepName"].asString(), "Ann");

    SaveData::delistSheep(second);
    EXPECT_TRUE(record().Sheeps.empty());
}

}  // namespace
}  // namespace ovandrel
