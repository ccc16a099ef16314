/*
 * These tests furnish a farm with warehouses and goods, then check how the goods are split into
 * pallets and how pallets are shown, chosen and sold. The counting tests change plots or goods on
 * GameServer and call Warehouse::UpdateSize before reading slots or stacks. The panel tests open
 * the plot and act through played taps, confirmation answers or direct handler calls. A sale is
 * followed through the goods held, the coins, the revenue figures in SaveData and the statistics
 * on the server.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/ProductionFarm.h"
#include "economy/production/Warehouse.h"
#include "economy/production/WarehousePallet.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/Tooltip.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

// Indexes into GameServer::BuildList. The first test reaches the second plot as kWarehouse + 1, so
// the two must stay next to each other.
constexpr int kWarehouse = 1, kSecondWarehouse = 2;

class WarehouseTest : public testing::ProductionFarm {
protected:
    static Warehouse& panel() { return *Warehouse::instance(); }
    // Neither the object nor its component is checked for null, so the index must belong to a
    // pallet object that exists in the scene.
    static WarehousePallet& pallet(int index) {
        return *GameObject::find("pallet" + std::to_string(index))->getComponent<WarehousePallet>();
    }
    static std::vector<int> quantities() {
        std::vector<int> each;
        for (const Warehouse::Stack& stack : Warehouse::stacks()) each.push_back(stack.qty);
        return each;
    }
    // Changes the server's goods through a local Json, which works because that Json shares its
    // data with the list. The stacks are not recounted here.
    static void setGoods(const std::string& code, int count) {
        Json items = GameServer::ItemList();
        items.set(code, count);
    }
};

TEST_F(WarehouseTest, TheWarehousesGiveSlotsThatAddUpAndThePalletSizeOfTheBest) {
    furnish({{kWarehouse, "BD02"}, {kSecondWarehouse, "BD02", 3}}, {{"W001A", 25}, {"D001", 4}});
    // Slots add up over the warehouses while the pallet size is the largest one: rank 1 gives 10
    // slots of 10 units and rank 3 gives 20 of 30, so together they give 30 slots of 30 units.
    const struct {
        const char* what;
        std::vector<int> ranks;
        int slots;
        int units;
    } farms[] = {{"ranks 1 and 3", {1, 3}, 30, 30}, {"one of rank 2", {2}, 15, 20}, {"none", {}, 0, 0}};
    for (const auto& farm : farms) {
        SCOPED_TRACE(farm.what);
        for (std::size_t i = 0; i < 2; ++i) {
            MorVaneLogin::Build& plot = GameServer::BuildList()[kWarehouse + i];
            // A plot without a rank in the row becomes empty land, so nothing is left over from
            // the row before.
            plot.type = i < farm.ranks.size() ? "BD02" : "landEmpt";
            plot.rank = i < farm.ranks.size() ? farm.ranks[i] : 1;
        }
        Warehouse::UpdateSize();
        EXPECT_EQ(Warehouse::maxSlot(), farm.slots);
        EXPECT_EQ(Warehouse::maxStack(), farm.units);
    }
    // Relies on the last row, "none", having just cleared both plots; a row added after it would
    // break these two checks.
    EXPECT_TRUE(Warehouse::isFull()) << "without a warehouse there is no room";
    EXPECT_TRUE(Warehouse::stacks().empty());

    // One warehouse of rank 1: ten slots of ten units. Goods that are not products take no room.
    GameServer::BuildList()[kWarehouse] = {.id = GameServer::BuildList()[kWarehouse].id, .type = "BD02", .rank = 1};
    Warehouse::UpdateSize();
    EXPECT_EQ(quantities(), (std::vector<int>{10, 10, 5}));
    setGoods("W001A", 20);
    Warehouse::UpdateSize();
    EXPECT_EQ(quantities(), (std::vector<int>{10, 10})) << "no empty pallet after full ones";
    // 80 units fill eight pallets beside the two of W001A, which makes ten. One unit more starts
    // an eleventh, and only then does isFull turn true.
    setGoods("W002B", 80);
    Warehouse::UpdateSize();
    EXPECT_FALSE(Warehouse::isFull()) << "ten pallets fill ten slots exactly";
    setGoods("W002B", 81);
    Warehouse::UpdateSize();
    EXPECT_TRUE(Warehouse::isFull());
}

TEST_F(WarehouseTest, PalletsBeyondTheSlotsShowNoPalletAndCannotBeSold) {
    // 120 units make twelve pallets of ten, two more than the ten slots.
    furnish({{kWarehouse, "BD02"}}, {{"W001A", 120}});
    openPlot(kWarehouse);
    ASSERT_TRUE(shows("warehousePanel"));
    EXPECT_FALSE(shows("prev"));
    for (int i = 0; i < Warehouse::kPalletsPerPage; ++i) EXPECT_TRUE(pallet(i).active()) << i;

    play("tap next");
    EXPECT_EQ(panel().page(), 1);
    EXPECT_TRUE(shows("prev"));
    EXPECT_FALSE(shows("next"));
    EXPECT_TRUE(pallet(0).active());
    EXPECT_TRUE(pallet(1).active());
    for (int i = 2; i < Warehouse::kPalletsPerPage; ++i) {
        EXPECT_FALSE(pallet(i).active()) << i;
        EXPECT_FALSE(shows("pallet" + std::to_string(i) + "/pallet")) << i;
    }
    // An inactive pallet ignores the tap, so nothing is selected and the sell button has nothing
    // to ask about.
    play("tap pallet2");
    EXPECT_EQ(panel().selected(), -1);
    play("tap sell");
    EXPECT_FALSE(ConfirmationWindow::instance()->open());

    play("tap close");
    openPlot(kWarehouse);
    EXPECT_EQ(panel().page(), 0) << "each showing starts on the first page";
}

TEST_F(WarehouseTest, APalletTellsWhatItHoldsAndSellsWholeIntoTheDaysRevenue) {
    furnish({{kWarehouse, "BD02"}}, {{"W001A", 25}});
    SaveData& save = SaveData::instance();
    // Set far above what one pallet brings, so that the first sale cannot pass the day's best.
    save.dailyRevenueHi = 100000;
    openPlot(kWarehouse);

    // The handler is called directly because the tooltip lives only between press and release. The
    // release hides it and selects the pallet.
    pallet(0).onPress(true);
    EXPECT_EQ(Tooltip::shownText(),
              Language::text("W001A") + "\n" + Language::text("qty") + "10\n" + Language::text("uprice") + "450");
    pallet(0).onPress(false);
    EXPECT_FALSE(Tooltip::showing());
    EXPECT_EQ(panel().selected(), 0);
    EXPECT_EQ(GameObject::find("pallet0")->transform().find("pallet")->gameObject().getComponent<UiSprite>()->color(),
              WarehousePallet::kSelectedTint);

    const int coins = save.coin;
    play("tap sell");
    answer(true);
    // One pallet of 10 units at 450 each brings 4500, and 15 of the 25 units remain.
    EXPECT_EQ(save.coin, coins + 4500);
    EXPECT_EQ(held("W001A"), 15);
    EXPECT_EQ(quantities(), (std::vector<int>{10, 5})) << "the other pallets of the code stay";
    EXPECT_EQ(panel().selected(), -1);
    EXPECT_EQ(save.dailyRevenue, 4500);
    EXPECT_EQ(save.revenueTotal, 4500);
    EXPECT_EQ(save.dailyRevenueHi, 100000) << "the day's best stays until the day passes it";
    EXPECT_EQ(save.salesDate, GameServer::ServerTime().format("MM-dd-yyyy"));
    EXPECT_TRUE(floatsSoon(Language::text("getCoin") + "4500"));
    EXPECT_EQ(GameServer::playerStats()["dailyRevenue"].asInt(), 100000) << "the server hears the day's best";

    // With the best at zero the next sale must raise it. The second pallet now holds 5 units,
    // worth 2250, so the day comes to 6750.
    save.dailyRevenueHi = 0;
    play("tap pallet1");
    play("tap sell");
    answer(true);
    EXPECT_EQ(save.dailyRevenue, 4500 + 2250);
    EXPECT_EQ(save.dailyRevenueHi, save.dailyRevenue);
    EXPECT_EQ(GameServer::playerStats()["dailyRevenue"].asInt(), save.dailyRevenue);
}

TEST_F(WarehouseTest, AFailedSaleBooksNothingAndACoinAmountThatIsNoWholeNumberBooksNoCoins) {
    furnish({{kWarehouse, "BD02"}}, {{"W001A", 25}});
    SaveData& save = SaveData::instance();
    save.tutorialStage = Warehouse::kTutorialSale;
    openPlot(kWarehouse);
    const int coins = save.coin;
    const int revenue = save.dailyRevenue;

    // Puts up the loading screen as a running request would, so that OnSold can be seen to take it
    // down. The second half needs a Show of its own for the same reason.
    Loading::Show();
    panel().OnSold("the server refused", std::nullopt);
    EXPECT_EQ(save.tutorialStage, Warehouse::kTutorialDone) << "the lesson ends whether or not the sale went through";
    EXPECT_FALSE(Loading::instance()->showing());
    EXPECT_EQ(save.coin, coins);

    // The server took the goods but said an amount that is no whole number.
    setGoods("W001A", 5);
    Loading::Show();
    panel().OnSold(std::nullopt, "4500.5");
    EXPECT_FALSE(Loading::instance()->showing());
    EXPECT_EQ(save.coin, coins);
    EXPECT_EQ(save.dailyRevenue, revenue);
    EXPECT_EQ(quantities(), (std::vector<int>{5})) << "the pallets are drawn again all the same";
    EXPECT_FALSE(pallet(1).active());
}

}  // namespace
}  // namespace ovandrel
