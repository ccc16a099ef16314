/*
 * Plays a farm through the server's requests and checks its rules on prices, times and ownership.
 * SetUp() logs in and gives the account its means; the tests then send requests through ok(),
 * refused() and plotRequest(), and move `clock` forward where a building, task or breeding needs
 * time. `account` is the reply to that first login and is not refreshed, so it serves for plot and
 * player ids, while current balances come from stats(), which logs in again. Expected amounts are
 * mostly worked out from the catalogue, so that a change of price in the data needs no change
 * here.
 */
#include <gtest/gtest.h>

#include "localserver/Catalogue.h"
#include "localserver/ServerFixture.h"

namespace ovandrel::testing {
namespace {

/// An account with means: coins, gems and experience are earned as the game reports them.
class Farm : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        account = client->login();
        ok("statsUpdate", with(R"({"action":"earn","field":"coin","value":100000})"));
        ok("statsUpdate", with(R"({"action":"earn","field":"gem","value":500})"));
        ok("statsUpdate", with(R"({"action":"set","field":"tutorialStage","value":12})"));
        ok("sheepXp", with(R"({"xp":20000})"));
    }

    // An error in the reply is recorded as a failure, but the test goes on with that reply.
    Json ok(const std::string& url, const Json& members) {
        Json reply = client->request(url, members);
        EXPECT_FALSE(reply.contains("error")) << url << " " << members.dump() << " -> " << reply.dump();
        return reply;
    }
    // Returns only the error for the caller to compare with the expected text.
    Json refused(const std::string& url, const Json& members) { return client->request(url, members)["error"]; }
    Json stats() {
        Json members = Json::object();
        // The login reply carries `pid` as text, while this request sends `id` as a number.
        members.set("id", std::stoll(account["pid"].asString()));
        return client->login(members)["stats"];
    }
    Json plotRequest(const std::string& action, int plot, const Json& extra = Json::object()) {
        // Works on a clone, so that a caller can send the same object again, as the workshop test
        // does with `order`.
        Json members = extra.clone();
        members.set("action", action);
        members.set("bID", account["build"][plot]["bID"]);
        return client->request("build", members);
    }
    /// Builds `type` on `plot`, buying the land first when it is not bought yet, and finishes it.
    void build(const std::string& type, int plot = 1) {
        // This reads the plot as it was at SetUp(), so call build() once for a plot in a test. The
        // ASSERTs leave only this method, not the test that called it.
        if (account["build"][plot]["type"].asString() != "landEmpt") {
            ASSERT_FALSE(plotRequest("upgrade", plot, with(R"({"newValue":"landEmpt"})")).contains("error"));
            ASSERT_FALSE(plotRequest("complete", plot, with(R"({"newValue":0})")).contains("error"));
        }
        Json target = Json::object();
        target.set("newValue", type);
        ASSERT_FALSE(plotRequest("upgrade", plot, target).contains("error")) << type;
        // The whole building time passes, so the completion can offer 0 gems.
        clock.advance(catalogue.buildStepFrom("landEmpt", 1, type)["buildSec"].asInt());
        ASSERT_FALSE(plotRequest("complete", plot, with(R"({"newValue":0})")).contains("error"));
    }
    // Draws lambs and grows each until one has the wanted gender. Every round costs 1200 coins and
    // leaves the others on the farm, so read a coin balance for comparison after this call. The
    // returned object is the reply to the draw, from before the lamb grew up.
    Json adult(int gender) {
        for (;;) {
            Json lamb = ok("drawPet", with(R"({"version":2,"currency":"coin","amount":1200,"pool":1})"));
            Json grow = with(R"({"action":"updateStatus","newValue":1})");
            grow.set("petID", lamb["petID"]);
            ok("pet", grow);
            if (lamb["gender"].asInt() == gender) return lamb;
        }
    }

    Catalogue catalogue = Catalogue::load(resources());
    Json account;
};

TEST_F(Farm, aSpeedUpCostsOneGemForEveryTenMinutesLeft) {
    ASSERT_FALSE(plotRequest("upgrade", 1, with(R"({"newValue":"BD03"})")).contains("error"));
    const int seconds = catalogue.buildStepFrom("landEmpt", 1, "BD03")["buildSec"].asInt();
    // BD03 must take at least 541 seconds for this. With 541 left, one ten-minute span has begun,
    // so the server's price is 1 gem.
    clock.advance(seconds - 541);  // 9 minutes 1 second left.
    const int gems = stats()["gem"].asInt();
    EXPECT_EQ(plotRequest("complete", 1, with(R"({"newValue":0})"))["error"].asString(), "Not finished yet");
    EXPECT_EQ(plotRequest("complete", 1, with(R"({"newValue":9})"))["error"].asString(), "Wrong price");
    EXPECT_FALSE(plotRequest("complete", 1, with(R"({"newValue":2})")).contains("error"))
        << "a client whose clock runs slow prices a little above the server";
    // The 2 gems offered are what is charged, not the server's own price of 1; the two refused
    // offers cost nothing.
    EXPECT_EQ(stats()["gem"].asInt(), gems - 2);
}

TEST_F(Farm, aTimeCountsAsPassedTwoSecondsEarly) {
    plotRequest("upgrade", 1, with(R"({"newValue":"BD03"})"));
    // Three seconds left is still refused; one second later two are left, and the same request
    // passes.
    clock.advance(catalogue.buildStepFrom("landEmpt", 1, "BD03")["buildSec"].asInt() - 3);
    EXPECT_EQ(plotRequest("complete", 1, with(R"({"newValue":0})"))["error"].asString(), "Not finished yet");
    clock.advance(1);
    const Json done = plotRequest("complete", 1, with(R"({"newValue":0})"));
    ASSERT_FALSE(done.contains("error"));
    EXPECT_GT(done["xp"].asInt(), 0);
}

TEST_F(Farm, cancellingGivesTheCoinsBack) {
    const int coins = stats()["coin"].asInt();
    plotRequest("upgrade", 1, with(R"({"newValue":"BD03"})"));
    const Json cancelled = plotRequest("cancel", 1);
    const int price = catalogue.buildStepFrom("landEmpt", 1, "BD03")["price"].asInt();
    EXPECT_EQ(cancelled["refund"].asString(), std::to_string(price));
    // The balance must match exactly, so the refund is the full price. The second cancel is
    // refused because the first cleared the order.
    EXPECT_EQ(stats()["coin"].asInt(), coins);
    EXPECT_EQ(plotRequest("cancel", 1)["error"].asString(), "Nothing to cancel");
}

TEST_F(Farm, landIsBoughtAndCompletedAtOnce) {
    const int gems = stats()["gem"].asInt();
    ASSERT_FALSE(plotRequest("upgrade", 4, with(R"({"newValue":"landEmpt"})")).contains("error"));
    // No time is added between the two requests: land has no building time to wait out.
    EXPECT_FALSE(plotRequest("complete", 4, with(R"({"newValue":0})")).contains("error"));
    EXPECT_EQ(plotRequest("upgrade", 12, with(R"({"newValue":"landEmpt"})"))["error"].asString(),
              "This plot is locked");
    EXPECT_EQ(stats()["gem"].asInt(), gems);
    // Needs a fresh login, as `account` still shows the plots from before the purchase.
    const Json plots = client->login(with("{\"id\":" + account["pid"].asString() + "}"))["build"];
    EXPECT_EQ(plots[4]["type"].asString(), "landEmpt");
}

TEST_F(Farm, theWorkshopTurnsWoolIntoYarnForItsPrice) {
    build("BD02");
    build("BD08", 2);
    const Json sheep = adult(0);
    Json shear = with(R"({"action":"harvest","newValue":1})");
    shear.set("petID", sheep["petID"]);
    Json wool = ok("pet", shear);
    // A harvest may yield nothing, so it is repeated up to five times, each after the cooldown
    // that the last reply named.
    for (int i = 0; i < 5 && wool["count"].asInt() == 0; ++i) {
        clock.advance(wool["cooldown"].asInt());
        wool = ok("pet", shear);
    }
    ASSERT_GT(wool["count"].asInt(), 0);
    int recipeId = 0;
    // The wool depends on the breed drawn, so the recipe is looked up by its material. Without a
    // break, the last match counts.
    for (const Json& recipe : catalogue.recipes().elements())
        if (recipe["item1"].asString() == wool["item"].asString()) recipeId = recipe["rID"].asInt();
    const Json recipe = catalogue.recipe(recipeId);
    // Read after adult() has spent its coins and before the order, so that the difference is the
    // workshop's price alone.
    const int coins = stats()["coin"].asInt();

    Json order = Json::object();
    order.set("newValue", std::to_string(recipeId));
    // One more than the harvest gave must be refused; the exact count below must pass.
    order.set("newValue2", wool["count"].asInt() + 1);
    EXPECT_EQ(plotRequest("task", 2, order)["error"].asString(), "Not enough " + wool["item"].asString());
    order.set("newValue2", wool["count"]);
    const Json started = plotRequest("task", 2, order);
    ASSERT_FALSE(started.contains("error")) << started.dump();
    EXPECT_EQ(plotRequest("comtask", 2, with(R"({"newValue":0})"))["error"].asString(), "Not finished yet");
    // Time and price both grow with the count: three pieces take three times `sec` and cost three
    // times `price`.
    clock.advance(recipe["sec"].asInt() * wool["count"].asInt());
    const Json made = plotRequest("comtask", 2, with(R"({"newValue":0})"));
    EXPECT_EQ(made["item"].asString(), recipe["product"].asString());
    EXPECT_EQ(made["count"].asInt(), wool["count"].asInt());
    EXPECT_EQ(stats()["coin"].asInt(), coins - recipe["price"].asInt() * wool["count"].asInt());
    EXPECT_EQ(plotRequest("comtask", 2, with(R"({"newValue":0})"))["error"].asString(), "Nothing to collect");
}

TEST_F(Farm, breedingParksTheParentsAndGivesThemBack) {
    build("BD03");
    build("BD10", 2);
    const Json ram = adult(1);
    const Json ewe = adult(0);

    // Taken after both calls of adult(), whose draws cost coins too.
    const int coins = stats()["coin"].asInt();
    Json pair = with(R"({"action":"task"})");
    pair.set("bID", account["build"][2]["bID"]);
    pair.set("newValue", std::to_string(ram["petID"].asInt()));
    pair.set("newValue2", ewe["petID"]);
    ASSERT_FALSE(ok("breed", pair).contains("error"));
    // Parents of ranks 1 and 2 would cost (1 + 2) * 100 = 300 coins.
    const int price = (ram["rank"].asInt() + ewe["rank"].asInt()) * 100;
    EXPECT_EQ(stats()["coin"].asInt(), coins - price);
    EXPECT_EQ(refused("breed", pair).asString(), "A breeding is under way");
    Json shear = with(R"({"action":"harvest","newValue":1})");
    shear.set("petID", ram["petID"]);
    EXPECT_EQ(refused("pet", shear).asString(), "Not an adult") << "a parked parent is away";

    Json collect = with(R"({"action":"comtask","newValue":0})");
    collect.set("bID", account["build"][2]["bID"]);
    EXPECT_EQ(refused("breed", collect).asString(), "Not finished yet");
    clock.advance(300);
    const Json lamb = ok("breed", collect);
    const Json pets = client->login(with("{\"id\":" + account["pid"].asString() + "}"))["pet"];
    int adults = 0;
    // Each parent found with status 1 adds one, so 2 means that both are back as adults.
    for (const Json& pet : pets.elements())
        if (pet["petID"] == ram["petID"] || pet["petID"] == ewe["petID"]) adults += pet["status"].asInt() == 1;
    EXPECT_EQ(adults, 2);
    // A breeding may end without a lamb: a negative `petID` is accepted, and there is then no
    // status to check.
    if (lamb["petID"].asInt() >= 0) {
        EXPECT_EQ(lamb["status"].asInt(), 0);
    }
}

TEST_F(Farm, goodsDecorationsAndGemsTradeAtTheCataloguePrices) {
    const Json before = stats();
    const Json bought = ok("item", with(R"({"action":"buy","item":"TREE03","qty":1})"));
    EXPECT_EQ(bought["receive"].asString(), "1");
    EXPECT_EQ(refused("item", with(R"({"action":"buy","item":"TREE03","qty":1})")).asString(), "Already owned");
    const Json exchanged = ok("exchange", with(R"({"from":"gem","to":"coin","pay":10})"));
    const Json rate = catalogue.exchangeTo("coin");
    EXPECT_EQ(exchanged["receive"].asString(), std::to_string(10 * rate["receive"].asInt()));
    const Json after = stats();
    // The tree's price and the 10 gems exchanged are all that may be gone; had the refused second
    // purchase been charged, this would fail.
    EXPECT_EQ(after["gem"].asInt(), before["gem"].asInt() - catalogue.exchangeTo("TREE03")["pay"].asInt() - 10);
    EXPECT_EQ(after["coin"].asInt(), before["coin"].asInt() + 10 * rate["receive"].asInt());
}

TEST_F(Farm, theAltarTakesAGrownSheepForGoods) {
    build("BD11");
    const Json sheep = adult(0);
    Json offer = with(R"({"action":"destroy"})");
    offer.set("bID", account["build"][1]["bID"]);
    offer.set("newValue", std::to_string(sheep["petID"].asInt()));
    const Json reply = ok("breed", offer);
    // Only the first four characters are compared, so the rest of the item's code is left open.
    EXPECT_EQ(reply["item"].asString().substr(0, 4), "M201");
    EXPECT_GE(reply["count"].asInt(), 1);
    EXPECT_EQ(refused("breed", offer).asString(), "This sheep cannot be offered") << "it is a ghost now";
}

TEST_F(Farm, achievementCountersFollowWhatTheServerGave) {
    ok("drawPet", with(R"({"version":2,"currency":"coin","amount":400,"pool":1})"));
    const Json counters = ok("achieve", Json::object())["achieve"];
    // The sum covers every key that starts with "pet", as the drawn breed is not known beforehand.
    // One draw must add exactly 1, so a lamb counted under two such keys would fail.
    int lambs = 0;
    for (const auto& [key, count] : counters.members())
        if (key.starts_with("pet")) lambs += count.asInt();
    EXPECT_EQ(lambs, 1);
}

TEST_F(Farm, evolutionFollowsTheBreedTable) {
    const Json sheep = adult(0);
    Json evolve = with(R"({"action":"updateType"})");
    evolve.set("petID", sheep["petID"]);
    // The target comes from the drawn sheep's own row, since its type differs from run to run.
    evolve.set("newValue", catalogue.breed(sheep["type"].asString())["evolve"]);
    EXPECT_FALSE(ok("pet", evolve).contains("error"));
}

TEST_F(Farm, aLambLeftLongEnoughIsFoundOldOrDeadAndStaysSo) {
    // Each stage gets a fresh lamb, because the first change is final. adult() shows that a fresh
    // lamb may go to status 1, so the refusal below comes from the stage it has reached.
    for (int stage : {2, 4}) {
        const Json lamb = ok("drawPet", with(R"({"version":2,"currency":"coin","amount":1200,"pool":1})"));
        Json age = with(R"({"action":"updateStatus"})");
        age.set("petID", lamb["petID"]);
        age.set("newValue", stage);
        EXPECT_FALSE(ok("pet", age).contains("error")) << stage;
        age.set("newValue", 1);
        EXPECT_EQ(refused("pet", age).asString(), "Not allowed for this sheep") << stage;
    }
}

}  // namespace
}  // namespace ovandrel::testing
