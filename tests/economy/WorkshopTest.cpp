/*
 * These tests play orders in a spinning workshop from the choice of a grade to the collected
 * goods, with confirmations answered and the clock moved by hand. An order takes its material and
 * coins when it is confirmed, and it lives on the plot as a task with a finish time. The panel is
 * one shared instance showing whichever plot was opened last, so several tests close it and open
 * it again to see what carries over. The refusal test checks that an order which cannot be met
 * leaves the plot without a task and the wool untouched.
 */
#include <gtest/gtest.h>

#include <functional>

#include "economy/ProductionFarm.h"
#include "economy/production/Warehouse.h"
#include "economy/production/WarehousePallet.h"
#include "economy/production/Workshop.h"
#include "economy/production/WorkshopProduct.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

// Indexes of the plots in GameServer::BuildList, used both to furnish the farm and to read a
// plot's task afterwards.
constexpr int kWarehouse = 1, kSpinning = 2, kSecondSpinning = 3;
// Grade C is the third of the five buttons, from grade E up; its recipe takes 120 s and 40 coins a unit.
constexpr const char* kGradeC = "product2";
constexpr int kUnitSeconds = 120;
constexpr int kUnitPrice = 40;

class WorkshopTest : public testing::ProductionFarm {
protected:
    // The default of 5000 coins covers the orders made here, the dearest being ten units at 40, or
    // 400 coins. What can be made is then limited by the wool.
    void furnishSpinning(int wool, int coins = 5000) {
        furnish({{kWarehouse, "BD02"}, {kSpinning, "BD08"}, {kSecondSpinning, "BD08"}}, {{"W001C", wool}}, coins);
    }
    static Workshop& workshop() { return *Workshop::instance(); }
};

TEST_F(WorkshopTest, WoolBecomesYarnThatIsCollectedIntoTheWarehouseAndSold) {
    furnishSpinning(12);
    openPlot(kSpinning);
    ASSERT_TRUE(shows("workshopPanel"));
    EXPECT_EQ(textOf("price"), "--");
    EXPECT_FALSE(shows("selectedProduct"));

    play(std::string("tap ") + kGradeC);
    EXPECT_EQ(workshop().material(), "W001C");
    EXPECT_EQ(textOf("price"), "40") << "the price of one unit";
    EXPECT_EQ(textOf("duration"), Language::duration(kUnitSeconds));
    // All 12 units of wool could be spun, since 12 * 40 = 480 coins are at hand.
    EXPECT_EQ(textOf("workshopStatus"), Language::text("canMake") + "\n  12");

    const int coins = SaveData::instance().coin;
    play("tap makeOne");
    answer(true);
    // Coins and wool go at the order, not at the collection: 40 coins and one of the 12 units.
    EXPECT_EQ(SaveData::instance().coin, coins - kUnitPrice);
    EXPECT_EQ(held("W001C"), 11);
    EXPECT_TRUE(shows("collect"));
    EXPECT_FALSE(shows("makeOne"));
    EXPECT_TRUE(textOf("workshopStatus").starts_with(Language::text("timeLeft")));

    // Collecting while the time runs sends nothing.
    play("tap collect");
    EXPECT_FALSE(Loading::instance()->showing());
    EXPECT_NE(GameServer::BuildList()[kSpinning].task, 0);

    // Moves the clock by the whole duration of one unit, after which the same button really
    // collects.
    passTime(kUnitSeconds);
    EXPECT_EQ(textOf("workshopStatus"), Language::text("produceComplete"));
    play("tap collect");
    wait(1);
    EXPECT_EQ(held("W002C"), 1);
    EXPECT_TRUE(shows("makeOne"));
    EXPECT_FALSE(shows("selectedProduct"));
    EXPECT_TRUE(floatsSoon(Language::text({"getItem", "W002C"})));

    play("tap close");
    openPlot(kWarehouse);
    // The yarn comes after the wool, on a pallet of its own: ten units and one of wool, then one of yarn.
    EXPECT_EQ(GameObject::find("pallet2")->getComponent<WarehousePallet>()->code(), "W002C");
    const int before = SaveData::instance().coin;
    play("tap pallet2");
    play("tap sell");
    answer(true);
    EXPECT_EQ(held("W002C"), 0);
    // Only one unit was made, so the sale brings exactly the list price of one.
    EXPECT_EQ(SaveData::instance().coin, before + GameServer::PriceList()["W002C"].asInt());
}

TEST_F(WorkshopTest, AnOrderThatSurvivesARestartCountsDownFromThePlotAndIsCollected) {
    furnishSpinning(10);
    openPlot(kSpinning);
    play(std::string("tap ") + kGradeC);
    play("tap makeTen");
    answer(true);
    EXPECT_EQ(held("W001C"), 0);

    // Leaves the game with the order running and returns 120 seconds later, so the panel has only
    // the plot to learn the order from.
    comeBack(kUnitSeconds);
    openPlot(kSpinning);
    EXPECT_EQ(workshop().material(), "") << "the order buttons wait for a new choice";
    EXPECT_TRUE(shows("selectedProduct"));
    EXPECT_TRUE(shows("collect"));
    const std::string status = textOf("workshopStatus");
    EXPECT_TRUE(status.starts_with(Language::text("timeLeft"))) << status;
    // Ten units of two minutes each, less the two minutes away.
    const double left = GameServer::BuildList()[kSpinning].taskFinish.secondsSince(GameServer::ServerTime());
    // Ten units take 1200 s and 120 have passed, which leaves 1080. The time spent opening the
    // panel brings it strictly below that, and the lower bound of 1020 allows a minute for it.
    EXPECT_GT(left, 9 * kUnitSeconds - 60);
    EXPECT_LT(left, 9 * kUnitSeconds);

    // Less than 1080 s remain, so this step is enough to finish the order.
    passTime(9 * kUnitSeconds);
    play("tap collect");
    wait(1);
    EXPECT_EQ(held("W002C"), 10);
}

TEST_F(WorkshopTest, AnIdleWorkshopShownAfterABusyOneIsIdle) {
    furnishSpinning(5);
    openPlot(kSpinning);
    play(std::string("tap ") + kGradeC);
    play("tap makeOne");
    answer(true);
    play("tap close");

    openPlot(kSecondSpinning);
    // Gives a countdown left over from the first workshop the time to write into the status before
    // it is checked to be empty.
    wait(2);
    EXPECT_FALSE(workshop().countingDown());
    EXPECT_EQ(textOf("workshopStatus"), "");
    EXPECT_TRUE(shows("makeOne"));
    EXPECT_FALSE(shows("collect"));
}

TEST_F(WorkshopTest, OrdersThatCannotBeMetAreRefusedBeforeAnythingIsSent) {
    furnishSpinning(9);
    struct Refusal {
        const char* what;
        const char* order;
        std::function<void()> arrange;
        const char* text;
    };
    // Each row's arrangement stays for the rows after it, which are refused before its check is reached.
    const Refusal refusals[] = {
        {"too few units for ten", "makeTen", [] {}, "notEnoughMat"},
        {"too few coins", "makeAll", [] { SaveData::instance().coin = 9 * kUnitPrice - 1; }, "cannotAfford"},
        {"no warehouse", "makeOne",
         [] {
             GameServer::BuildList()[kWarehouse].type = "landEmpt";
             // The slots are held by Warehouse and not read from the plot, so they must be
             // recounted once the plot is empty.
             Warehouse::UpdateSize();
         },
         "warehouseFull"},
        {"no recipe for the material", "makeOne",
         [] {
             Json recipes = GameServer::AlchemyRecipes();
             // Runs from the end because removeAt shifts the later entries down; going forwards
             // would skip the one after each removal. The test before the decrement also ends the
             // unsigned index at zero.
             for (std::size_t i = recipes.size(); i-- > 0;)
                 if (recipes[i]["item1"].asString() == "W001C") recipes.removeAt(i);
         },
         "noMaterial"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        refusal.arrange();
        openPlot(kSpinning);
        play(std::string("tap ") + kGradeC);
        play(std::string("tap ") + refusal.order);
        // The text must be floating right after the tap, and no confirmation may open, since the
        // refusal comes before the question.
        EXPECT_TRUE(floats(Language::text(refusal.text))) << ::testing::PrintToString(floating());
        EXPECT_FALSE(ConfirmationWindow::instance()->open());
        EXPECT_EQ(GameServer::BuildList()[kSpinning].task, 0);
        // Closing the panel and letting time pass gives the next row a fresh opening.
        play("tap close");
        wait(3);
    }
    EXPECT_EQ(held("W001C"), 9);
}

TEST_F(WorkshopTest, TheSpinningWorkshopSwitchesBetweenItsTwoLines) {
    furnishSpinning(1);
    openPlot(kSpinning);
    ASSERT_TRUE(shows("switchPage"));
    play("tap switchPage");
    EXPECT_EQ(workshop().page(), 1);
    play(std::string("tap ") + kGradeC);
    // The second line takes as its material the yarn that the first line makes. Only wool was
    // furnished, so the status says that there is none.
    EXPECT_EQ(workshop().material(), "W002C");
    EXPECT_EQ(textOf("workshopStatus"), Language::text("noMaterial"));
    play("tap close");
    openPlot(kSpinning);
    EXPECT_EQ(workshop().page(), 0) << "it always opens on its first line";
    EXPECT_EQ(workshop().material(), "");
}

}  // namespace
}  // namespace ovandrel
