/*
 * Checks the balance and completeness of the shipped catalogue without a server or an account. The
 * tests read the loaded tables and compare them with each other: draw odds with breed prices,
 * recipes with item prices, building steps with the level curve. A failure therefore points at the
 * game data, or at how Catalogue reads it, and messages carry the entry concerned. Draws are
 * judged through expectedPrice(), which turns star odds into one comparable number.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "localserver/Catalogue.h"
#include "localserver/ServerFixture.h"

namespace ovandrel::testing {
namespace {

/// The shipped game data must make a good game; each test reads it as a designer would check it.
class CatalogueData : public ::testing::Test {
protected:
    /// The expected sale price of a lamb drawn on these star odds, once grown.
    double expectedPrice(const Json& odds) const {
        // The odds are weights and need not add up to 1 or 100: weights 50 and 50 on stars whose
        // breeds average 100 and 300 give (5000 + 15000) / 100 = 200. A star's breeds count as
        // equally likely. The weight of a star without breeds still enters `total`, so it lowers
        // the result.
        double total = 0, value = 0;
        for (int star = 1; star <= 5; ++star) {
            const auto breeds = catalogue.breedsWithStar(star);
            double sum = 0;
            for (const auto& id : breeds) sum += catalogue.breed(id)["price"].asDouble();
            const double weight = odds[star - 1].asDouble();
            total += weight;
            if (!breeds.empty()) value += weight * sum / double(breeds.size());
        }
        return value / total;
    }
    Json offer(const std::string& currency) const {
        for (const Json& each : catalogue.draws()["offers"].elements()) {
            if (each["currency"].asString() == currency) return each;
        }
        return {};
    }

    Catalogue catalogue = Catalogue::load(ServerFixture::resources());
};

// Coin offers are compared in the order of the list, not by amount, so the data must list them
// from cheapest to dearest. The first gem pool must then beat the last coin offer, and each later
// gem pool the one before it.
TEST_F(CatalogueData, aLambPaysOnAverageAndDearerDrawsAreBetter) {
    const Json cheap = offer("coin");
    EXPECT_GT(expectedPrice(cheap["odds"]["1"]), cheap["amount"].asDouble());
    double previous = 0;
    for (const Json& each : catalogue.draws()["offers"].elements()) {
        if (each["currency"].asString() != "coin") continue;
        const double price = expectedPrice(each["odds"]["1"]);
        EXPECT_GT(price, previous) << each.dump();
        previous = price;
    }
    const Json gem = offer("gem");
    EXPECT_GT(expectedPrice(gem["odds"]["1"]), previous);
    EXPECT_GT(expectedPrice(gem["odds"]["2"]), expectedPrice(gem["odds"]["1"]));
    EXPECT_GT(expectedPrice(gem["odds"]["3"]), expectedPrice(gem["odds"]["2"]));
}

TEST_F(CatalogueData, everyBreedCanBeObtained) {
    // A star counts as drawable when at least one pool of one offer gives it a weight above zero;
    // a breed is then judged by its star alone.
    std::set<int> drawable;
    for (const Json& each : catalogue.draws()["offers"].elements()) {
        for (const auto& [pool, odds] : each["odds"].members()) {
            for (int star = 1; star <= 5; ++star) {
                if (odds[star - 1].asDouble() > 0) drawable.insert(star);
            }
        }
    }
    for (const auto& [id, breed] : catalogue.breeds().members())
        EXPECT_TRUE(drawable.contains(breed["star"].asInt())) << id;
}

TEST_F(CatalogueData, processedGoodsBeatTheirMaterials) {
    const Json prices = catalogue.itemPrices();
    for (const Json& recipe : catalogue.recipes().elements()) {
        // With a material at 10, two needed and a fee of 5, the cost is 25, so the product must
        // sell for at least 26.
        const int material = prices[recipe["item1"].asString()].asInt() * recipe["itmC1"].asInt();
        EXPECT_GT(prices[recipe["product"].asString()].asInt(), material + recipe["price"].asInt()) << recipe.dump();
    }
}

TEST_F(CatalogueData, everyBuildingRisesToRankTenWithinTheLevelCurve) {
    // The largest experience value yields the highest level that a player can reach; a step asking
    // for more could never be built.
    const int topLevel = catalogue.levelFor(INT32_MAX).level;
    for (int type = 1; type <= 11; ++type) {
        const std::string code = type < 10 ? "BD0" + std::to_string(type) : "BD" + std::to_string(type);
        const bool home = type == 1;  // The home stands from the start and is only raised.
        EXPECT_EQ(catalogue.buildStepFrom("landEmpt", 1, code).isObject(), !home) << code;
        for (int rank = 1; rank < 10; ++rank) {
            // Nine steps, from rank 1 to 2 up to 9 to 10. A missing one ends the test, as the
            // checks below read its members.
            const Json step = catalogue.buildStepFrom(code, rank, code);
            ASSERT_TRUE(step.isObject()) << code << " " << rank;
            EXPECT_EQ(step["rank"].asInt(), rank + 1);
            EXPECT_LE(step["lvReq"].asInt(), topLevel);
        }
    }
}

TEST_F(CatalogueData, theTutorialsFirstBuildingIsCheapAndQuick) {
    const Json warehouse = catalogue.buildStepFrom("landEmpt", 1, "BD02");
    EXPECT_LE(warehouse["price"].asInt(), 400);
    EXPECT_LE(warehouse["buildSec"].asInt(), 30);
    EXPECT_LE(warehouse["lvReq"].asInt(), 1);
}

TEST_F(CatalogueData, everyDecorationHasAPriceAndEveryTrophyAReward) {
    for (const char* id :
         {"POT01", "POT02", "POT03", "TREE01", "TREE02", "TREE03", "TREE04", "TREE05", "TREE06", "TREE07", "FENCE02",
          "GROUND01", "STATUE01", "STATUE02", "CHAR_ALEX", "CHAR_ED", "CHAR_CH", "EXTRA_SHEAR", "EXTRA_MILK"})
        EXPECT_GT(catalogue.exchangeTo(id)["pay"].asInt(), 0) << id;
    // Coins are the thing received here, so this row is checked by what it gives, not by what it
    // costs.
    EXPECT_GT(catalogue.exchangeTo("coin")["receive"].asInt(), 0);
    EXPECT_GE(catalogue.trophies().size(), 20u);
    for (const Json& trophy : catalogue.trophies().elements()) {
        const std::string reward = trophy["reward"].asString();
        // The game books a trophy's currency as coins unless it names another it keeps; coins and gems agree.
        EXPECT_TRUE(reward.starts_with("0,0,") || reward.starts_with("0,2,")) << trophy.dump();
    }
}

}  // namespace
}  // namespace ovandrel::testing
