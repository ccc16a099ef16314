/*
 * Plays the tutorial against a running local server while keeping a second set of books in coins.
 * The steps go through ok, which reports an error reply, and draw and sell change coins along with
 * their requests. At the end serverCoins logs in again so that the two balances can be compared.
 * Two further tests buy a plot at stage 0 and collect the welcome mails.
 */
#include <gtest/gtest.h>

#include "localserver/Catalogue.h"
#include "localserver/ServerFixture.h"

namespace ovandrel::testing {
namespace {

/// A new player follows the tutorial's lines, sending what the game sends, and books every price the way the game
/// books it; the server's balance must agree at every step and after the next login.
class Tutorial : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        account = client->login();
        coins = account["stats"]["coin"].asInt();
    }

    // ASSERT macros need a function that returns nothing, so an error is recorded with EXPECT and
    // the reply is still returned.
    Json ok(const std::string& url, const Json& members) {
        Json reply = client->request(url, members);
        EXPECT_FALSE(reply.contains("error")) << url << " " << members.dump() << " -> " << reply.dump();
        return reply;
    }
    void stage(int value) {
        Json members = with(R"({"action":"set","field":"tutorialStage"})");
        members.set("value", value);
        ok("statsUpdate", members);
    }
    Json draw() {
        Json lamb = ok("drawPet", with(R"({"version":2,"currency":"coin","amount":400,"pool":1,"extra":"11"})"));
        // No spend request goes with a draw: the server takes the 400 itself, and the books
        // follow.
        coins -= 400;
        return lamb;
    }
    void grow(const Json& lamb) {
        Json members = with(R"({"action":"updateStatus","newValue":1})");
        members.set("petID", lamb["petID"]);
        ok("pet", members);
    }
    // The earn request is what credits the price. The books add it once, so they would disagree if
    // the move to status 99 paid as well.
    void sell(const Json& sheep) {
        const int price = catalogue.breed(sheep["type"].asString())["price"].asInt();
        Json earn = with(R"({"action":"earn","field":"coin"})");
        earn.set("value", price);
        ok("statsUpdate", earn);
        Json gallery = Json::object();
        gallery.set("action", sheep["type"]);
        ok("gallery", gallery);
        ok("sheepXp", with(R"({"xp":5})"));
        Json sold = with(R"({"action":"updateStatus","newValue":99})");
        sold.set("petID", sheep["petID"]);
        ok("pet", sold);
        coins += price;
    }
    int serverCoins() {
        Json members = Json::object();
        // The pid arrives as text but is sent back as a number. This login also replaces the
        // client's token.
        members.set("id", std::stoll(account["pid"].asString()));
        return client->login(members)["stats"]["coin"].asInt();
    }

    Catalogue catalogue = Catalogue::load(resources());
    Json account;
    int coins = 0;
};

TEST_F(Tutorial, aNewPlayerGetsThroughWithBooksThatBalance) {
    EXPECT_EQ(account["stats"]["gem"].asInt(), 0) << "gems would skip the first half";
    const Json first = draw();
    EXPECT_EQ(catalogue.breed(first["type"].asString())["star"].asInt(), 1);
    stage(1);
    stage(2);
    grow(first);
    sell(first);
    stage(3);
    stage(4);
    const Json second = draw();
    EXPECT_EQ(catalogue.breed(second["type"].asString())["star"].asInt(), 1);
    stage(5);
    // Unlike a draw, feeding is booked by an explicit spend request.
    ok("statsUpdate", with(R"({"action":"spend","field":"coin","value":10})"));  // Feed.
    coins -= 10;
    stage(6);
    stage(7);

    // The warehouse on the bought plot, which the tutorial opens.
    const Json plot = account["build"][1];
    const Json step = catalogue.buildStepFrom("landEmpt", 1, "BD02");
    ASSERT_LE(step["price"].asInt(), coins) << "the tutorial's warehouse must be affordable";
    Json build = with(R"({"action":"upgrade","newValue":"BD02"})");
    build.set("bID", plot["bID"]);
    ok("build", build);
    coins -= step["price"].asInt();
    // The test clock stands still by itself, so the building time is added by hand. It moves by
    // exactly buildSec, so the server has to accept completion on the very second the time is up.
    clock.advance(step["buildSec"].asInt());
    Json complete = with(R"({"action":"complete","newValue":0})");
    complete.set("bID", plot["bID"]);
    ok("build", complete);
    stage(8);
    grow(second);
    stage(9);

    Json shear = with(R"({"action":"harvest","newValue":1})");
    shear.set("petID", second["petID"]);
    const Json wool = ok("pet", shear);
    ASSERT_GE(wool["count"].asInt(), 1) << "the tutorial's first shearing is sure";
    stage(10);
    stage(11);
    Json sale = with(R"({"action":"sell"})");
    sale.set("item", wool["item"]);
    sale.set("qty", wool["count"]);
    const int earned = ok("item", sale)["coin"].asInt();
    // The server works out the payment from the unit price and the count: 2 pieces at 15 would
    // have to pay 30.
    EXPECT_EQ(earned, catalogue.itemPrices()[wool["item"].asString()].asInt() * wool["count"].asInt());
    coins += earned;
    stage(12);

    EXPECT_EQ(serverCoins(), coins);
}

TEST_F(Tutorial, landIsForSaleBeforeTheBuildingLesson) {
    ASSERT_EQ(account["stats"]["tutorialStage"].asInt(), 0);
    // Looks for the first plot after the one at index 0 that is not yet landEmpt. The account must
    // hold such a plot, as that is what ends the loop.
    int plot = 1;
    while (account["build"][plot]["type"].asString() == "landEmpt") ++plot;
    // The clock is not moved between the two steps, so bought land must be complete at once.
    for (const char* step :
         {R"({"action":"upgrade","newValue":"landEmpt"})", R"({"action":"complete","newValue":0})"}) {
        Json members = with(step);
        members.set("bID", account["build"][plot]["bID"]);
        ok("build", members);
    }
}

TEST_F(Tutorial, theWelcomeMailBringsGemsAndALamb) {
    const Json mails = ok("getMail", Json::object())["array"];
    ASSERT_EQ(mails.size(), 2u);
    int gems = 0;
    int lambs = 0;
    for (const Json& mail : mails.elements()) {
        Json collect = with(R"({"action":"CollectAttachment"})");
        collect.set("mid", std::to_string(mail["mid"].asInt()));
        const Json reply = ok("updateMail", collect);
        // Only the head of the text counts: "0,2,5" is taken for gems and not for a lamb, although
        // "2," occurs inside it.
        if (mail["reward"].asString().starts_with("0,2,")) gems += 1;
        if (mail["reward"].asString().starts_with("2,")) {
            lambs += 1;
            EXPECT_EQ(reply["status"].asInt(), 0);
            EXPECT_TRUE(catalogue.breed(reply["type"].asString()).isObject());
        }
        // Sent without ok, since here the error is the wanted answer: a mail must not pay twice.
        EXPECT_EQ(client->request("updateMail", collect)["error"].asString(), "Already collected");
    }
    EXPECT_EQ(gems, 1);
    EXPECT_EQ(lambs, 1);
    Json members = Json::object();
    members.set("id", std::stoll(account["pid"].asString()));
    // A new login shows that the gifts reached the stored account and not just the replies.
    const Json again = client->login(members);
    EXPECT_GT(again["stats"]["gem"].asInt(), 0);
    EXPECT_EQ(again["pet"].size(), 1u);
}

}  // namespace
}  // namespace ovandrel::testing
