/*
 * Loads a nine-row build-requirement table and checks the answers that BuildTable, BuildController
 * and BuyBuildingTab draw from it. The rules read shared state, so the tests set the plot records,
 * the player's level and the tutorial stage before asking. A step is asked for by row index, or by
 * opening a plot and asking about the one that is open. The last two tests check plain rank
 * thresholds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlotFarm.h"
#include "base/Json.h"
#include "economy/buildings/BuildTable.h"
#include "economy/buildings/BuyBuildingTab.h"
#include "state/SaveData.h"
#include "ui/Label.h"

namespace ovandrel {
namespace {

using testing::PlotFarm;

/// The rules of the build-requirement table, over a small table of its own and a plot list set for each case.
class BuildRulesTest : public PlotFarm {
protected:
    BuildRulesTest() { GameServer::BuildReq().set("array", Json::parse(kRows)); }

    // Rewrites the type and rank of every record in the list, so a building from an earlier case
    // can neither meet nor block a later one. Plots past the end of the argument become empty land
    // of rank 1; other fields keep their values.
    static void standing(const std::vector<std::pair<std::string, int>>& plots) {
        std::vector<Build>& list = GameServer::BuildList();
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i].type = i < plots.size() ? plots[i].first : "landEmpt";
            list[i].rank = i < plots.size() ? plots[i].second : 1;
        }
    }

    // The tests count rows from 0, so index 5 is brID 6. brID 4 and 5 describe the same step at
    // different prices, 7 and 8 differ in the rank they start from, and 9 spells its currency with
    // a capital.
    static constexpr const char* kRows = R"([
        {"brID": 1, "fromType": "landEmpt", "fromRank": 1, "type": "BD03", "rank": 1, "price": 10, "buildSec": 5,
         "lvReq": 3, "bTypeReqA": "BD02", "bRankReqA": 0},
        {"brID": 2, "fromType": "landEmpt", "fromRank": 1, "type": "BD09", "rank": 1, "lvReq": 1,
         "bTypeReqA": "BD01", "bRankReqA": 1, "bTypeReqB": "BD02", "bRankReqB": 3},
        {"brID": 3, "fromType": "landEmpt", "fromRank": 1, "type": "BD05", "rank": 1, "lvReq": 1},
        {"brID": 4, "fromType": "BD05", "fromRank": 1, "type": "BD05", "rank": 2, "price": 50, "currency": "gem",
         "buildSec": 60, "lvReq": 1},
        {"brID": 5, "fromType": "BD05", "fromRank": 1, "type": "BD05", "rank": 2, "price": 99, "buildSec": 99,
         "lvReq": 99},
        {"brID": 6, "fromType": "landEmpt", "fromRank": 1, "type": "BD02", "rank": 1, "price": 12500, "lvReq": 1},
        {"brID": 7, "fromType": "landG1", "fromRank": 2, "type": "landEmpt", "rank": 1, "price": 30,
         "currency": "gem"},
        {"brID": 8, "fromType": "landG1", "fromRank": 1, "type": "landEmpt", "rank": 1, "price": 40,
         "currency": "gem"},
        {"brID": 9, "fromType": "BD01", "fromRank": 1, "type": "BD01", "rank": 2, "price": 5, "currency": "Gem"}
    ])";
};

// A rank requirement is a minimum that one plot must reach. Index 1 wants BD02 at rank 3: a single
// plot at 3 or 4 passes, while two at rank 2 fail because ranks are not added up. Index 0 names
// BD02 at rank 0 and passes with none standing.
TEST_F(BuildRulesTest, AStepMayStartByLevelRequirementsTheOneOnlyRuleAndTheTutorial) {
    const std::vector<std::pair<std::string, int>> farm{{"BD01", 1}, {"BD02", 2}, {"BD02", 2}};
    const struct {
        const char* what;
        int row;
        int level;
        int stage;
        std::vector<std::pair<std::string, int>> plots;
        bool allowed;
    } cases[] = {
        {"no such row", -1, 50, 12, farm, false},
        {"level equal to the requirement", 0, 3, 2, farm, true},
        {"level below it", 0, 2, 2, farm, false},
        {"a requirement of rank 0 is none", 0, 3, 2, {{"BD01", 1}}, true},
        {"two plots at rank 2 are not one at rank 3", 1, 5, 2, farm, false},
        {"rank 3 meets it", 1, 5, 2, {{"BD01", 1}, {"BD02", 3}}, true},
        {"rank 4 meets it", 1, 5, 2, {{"BD01", 1}, {"BD02", 4}}, true},
        {"the second requirement alone is not enough", 1, 5, 2, {{"BD02", 3}}, false},
        {"a second nursery", 2, 5, 2, {{"BD01", 1}, {"BD05", 1}}, false},
        {"a first nursery", 2, 5, 2, farm, true},
        {"upgrading the nursery", 3, 5, 2, {{"BD01", 1}, {"BD05", 1}}, true},
        {"a barn before stage 2", 0, 5, 1, farm, false},
        {"a warehouse before stage 2", 5, 5, 0, farm, true},
    };
    for (const auto& each : cases) {
        standing(each.plots);
        SaveData::instance().level = each.level;
        SaveData::instance().tutorialStage = each.stage;
        EXPECT_EQ(BuildTable::canBuild(each.row), each.allowed) << each.what;
    }
}

TEST_F(BuildRulesTest, LookupsTakeTheFirstMatchingRow) {
    standing({{"BD01", 1}, {"BD05", 1}, {"BD05", 2}});
    SaveData::instance().level = 5;
    SaveData::instance().tutorialStage = 2;
    // Opening plot 1 selects BD05 at rank 1, and the static calls answer for that plot. brID 4 and
    // 5 both fit; level 5 meets the first row's 1 but not the second's 99.
    controller().Open(1);
    EXPECT_EQ(BuildController::UpgradeCost().amount, 50) << "of the first of two rows for one step";
    EXPECT_EQ(BuildController::UpgradeCost().currency, InGameCurrency::gem);
    EXPECT_EQ(BuildController::UpgradeDuration(), 60);
    EXPECT_TRUE(BuildController::CanUpgrade()) << "by the first row's level";

    // brID 7 starts from rank 2 and brID 8 from rank 1, yet the earlier row wins with 30 over 40.
    EXPECT_EQ(controller().landCost("landG1").amount, 30) << "whatever the row's rank";
    EXPECT_EQ(controller().landCost("landC9").amount, 0);
    EXPECT_EQ(controller().upgradeCost("BD05", 2).amount, 0) << "at the highest rank";
    EXPECT_EQ(controller().upgradeCost("BD01", 1).currency, InGameCurrency::coin) << "only \"gem\" is gems";
    EXPECT_EQ(BuildTable::catalogueStep("BD11"), 0) << "a type with no first rank shows the first row";

    BuyBuildingTab& tab = *BuyBuildingTab::instance();
    tab.chosenItem = "BD02";
    tab.Refresh();
    EXPECT_EQ(tab.priceLabel->text(), "12,500");
    // No row builds BD11, so the tab falls back to index 0 with its price of 10 and its 5 seconds.
    tab.chosenItem = "BD11";
    tab.Refresh();
    EXPECT_EQ(tab.cost.amount, 10) << "the first row's price";
    EXPECT_EQ(tab.timeLabel->text(), "5 sec");

    // Plot 2 holds BD05 at rank 2, and no row leads on from there: the cost comes back as 0 but
    // the duration as -1.
    controller().Open(2);
    EXPECT_EQ(BuildController::UpgradeDuration(), -1) << "at the highest rank";
    EXPECT_EQ(BuildController::UpgradeCost().amount, 0);
    EXPECT_FALSE(BuildController::CanUpgrade());
}

// The array is indexed by rank minus 1. Each rank adds one plot, except the step from rank 5 to 6,
// which goes from 9 to 11.
TEST_F(BuildRulesTest, TheHomesRankUnlocksPlots) {
    const int unlocked[] = {5, 6, 7, 8, 9, 11, 12, 13, 14, 15};
    for (int rank = 1; rank <= 10; ++rank) EXPECT_EQ(BuildTable::unlockedPlots(rank), unlocked[rank - 1]) << rank;
}

// The look changes at ranks 5 and 10, so the ranks on both sides of each bound are tried.
TEST_F(BuildRulesTest, BuildingsLookTheirRank) {
    const struct {
        int rank;
        const char* look;
    } cases[] = {{0, "low"}, {4, "low"}, {5, "mid"}, {9, "mid"}, {10, "high"}, {12, "high"}};
    for (const auto& each : cases) {
        EXPECT_EQ(controller().buildingPicture("BD03", each.rank),
                  std::string("Art/Buildings/BD03_") + each.look + ".svg");
    }
    EXPECT_EQ(controller().buildingPicture("BD12", 1), "") << "no pictures for a type the game does not know";
}

}  // namespace
}  // namespace ovandrel
