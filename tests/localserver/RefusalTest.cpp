/*
 * Sends requests that the server must refuse and compares the stored rows before and after. The
 * set-up builds two accounts: a neighbour, whose sheep and mail serve as targets owned by someone
 * else, and the client's own, with a lamb and an adult that has just been harvested. The long
 * table leans on that state, so a change to the set-up can change the reason a case gets. Two
 * smaller tests cover wrong tokens and game ids, and rewards asked for twice.
 */
#include <gtest/gtest.h>

#include "localserver/ServerFixture.h"

namespace ovandrel::testing {
namespace {

/// Each refused request must answer its reason and leave every row of every account as it was.
class Refusals : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // The neighbour comes first so that one new key exchange by the client afterwards is
        // enough for the rest of the test.
        auto neighbour = newClient();
        neighbour->device = "neighbour";
        neighbour->login();
        theirs = neighbour->request("drawPet", with(R"({"version":2,"currency":"coin","amount":400,"pool":1})"));
        theirMail = neighbour->request("getMail")["array"][0]["mid"].asInt();

        client->exchangeKey();  // The session key is the process's own, and the neighbour replaced it.
        account = client->login();
        lamb = client->request("drawPet", with(R"({"version":2,"currency":"coin","amount":400,"pool":1})"));
        // Both sheep come from the same offer, 800 of the 1000 starting coins in all; only this
        // second one is raised below.
        adult = client->request("drawPet", with(R"({"version":2,"currency":"coin","amount":400,"pool":1})"));
        // Status 1 makes the sheep an adult. The harvest after it uses up what is ready, which is
        // why the table expects Not ready yet when the same sheep is harvested again.
        client->request("pet",
                        with("{\"action\":\"updateStatus\",\"newValue\":1,\"petID\":" + adult["petID"].dump() + "}"));
        client->request("pet", with("{\"action\":\"harvest\",\"newValue\":1,\"petID\":" + adult["petID"].dump() + "}"));
        // Plot 0 holds the starting building and plot 1 is empty land. Requests name a plot by its
        // bID, which is read from the login reply and not derived from the position.
        home = account["build"][0]["bID"].asInt();
        land = account["build"][1]["bID"].asInt();
        ASSERT_FALSE(lamb.contains("error"));
        ASSERT_FALSE(adult.contains("error"));
    }

    Json account, lamb, adult, theirs;
    int home = 0, land = 0, theirMail = 0;
};

// Runs one table of bad requests against the same two accounts. A sheep or mail of the neighbour
// is answered as if it did not exist, with No such sheep or No such mail, so the reply does not
// reveal that another account owns it.
TEST_F(Refusals, changeNothing) {
    const std::string pet = lamb["petID"].dump();
    const std::string grown = adult["petID"].dump();
    // 2147483600 still fits a 32-bit int, whose largest value is 2147483647, but added to a
    // balance of, say, 200 it would pass that limit, hence Amount out of range. A negative earn is
    // refused so that it cannot work as a spend. The order of checks shows too: with no gems at
    // all, the closed pool 2 is reported as not open, while the same price in pool 1 gets Not
    // enough gem.
    const struct {
        std::string url;
        std::string members;
        std::string reason;
    } cases[] = {
        {"statsUpdate", R"({"action":"spend","field":"coin","value":5000})", "Not enough coin"},
        {"statsUpdate", R"({"action":"earn","field":"coin","value":-5})", "Amount must be positive"},
        {"statsUpdate", R"({"action":"earn","field":"coin","value":2147483600})", "Amount out of range"},
        {"statsUpdate", R"({"action":"set","field":"coin","value":99999})", "A balance cannot be set"},
        {"statsUpdate", R"({"action":"set","field":"playerLvl","value":50})", "Unknown field"},
        {"statsUpdate", R"({"action":"set","field":"tutorialStage","value":40})", "Bad tutorial stage"},
        {"pet", "{\"action\":\"harvest\",\"newValue\":1,\"petID\":" + theirs["petID"].dump() + "}", "No such sheep"},
        {"pet", "{\"action\":\"harvest\",\"newValue\":1,\"petID\":" + pet + "}", "Not an adult"},
        {"pet", "{\"action\":\"harvest\",\"newValue\":1,\"petID\":" + grown + "}", "Not ready yet"},
        {"pet", "{\"action\":\"harvest\",\"newValue\":7,\"petID\":" + grown + "}", "No such harvest"},
        {"pet", "{\"action\":\"updateStatus\",\"newValue\":7,\"petID\":" + pet + "}", "Not allowed for this sheep"},
        {"pet", "{\"action\":\"updateType\",\"newValue\":\"AA05001\",\"petID\":" + pet + "}",
         "This sheep cannot become that breed"},
        {"drawPet", R"({"version":2,"currency":"coin","amount":1,"pool":1})", "No such offer"},
        {"drawPet", R"({"version":2,"currency":"gem","amount":100,"pool":2})", "That pool is not open"},
        {"drawPet", R"({"version":2,"currency":"gem","amount":100,"pool":1})", "Not enough gem"},
        {"drawPet", R"({"version":2,"currency":"coin","amount":400,"pool":1,"extra":"11;drop"})", "Bad extra"},
        {"build", R"({"action":"upgrade","bID":999999,"newValue":"BD02"})", "No such building"},
        {"build", "{\"action\":\"upgrade\",\"newValue\":\"BD01\",\"bID\":" + std::to_string(home) + "}",
         "Level too low"},
        {"build", "{\"action\":\"upgrade\",\"newValue\":\"BD11\",\"bID\":" + std::to_string(land) + "}",
         "Level too low"},
        {"build", "{\"action\":\"upgrade\",\"newValue\":\"BD05\",\"bID\":" + std::to_string(land) + "}",
         "Level too low"},
        {"build", "{\"action\":\"complete\",\"newValue\":0,\"bID\":" + std::to_string(land) + "}",
         "Nothing to complete"},
        {"build", "{\"action\":\"destroy\",\"bID\":" + std::to_string(home) + "}", "This cannot be demolished"},
        {"build", "{\"action\":\"task\",\"newValue\":\"1\",\"newValue2\":1,\"bID\":" + std::to_string(home) + "}",
         "No such recipe"},
        {"build", "{\"action\":\"collect\",\"bID\":" + std::to_string(home) + "}", "Unknown action"},
        {"breed", "{\"action\":\"task\",\"newValue\":\"1\",\"newValue2\":2,\"bID\":" + std::to_string(home) + "}",
         "No such building"},
        {"item", R"({"action":"sell","item":"W001A","qty":3})", "Not enough W001A"},
        {"item", R"({"action":"sell","item":"TREE03","qty":1})", "Not for sale"},
        {"item", R"({"action":"sell","item":"W001E","qty":0})", "Bad quantity"},
        {"item", R"({"action":"buy","item":"TREE03","qty":1})", "Not enough gem"},
        {"item", R"({"action":"buy","item":"coin","qty":1})", "Not for sale"},
        {"item", R"({"action":"use","item":"doll","qty":1})", "Not enough doll"},
        {"exchange", R"({"from":"gem","to":"coin","pay":0})", "Bad amount"},
        {"exchange", R"({"from":"gem","to":"coin","pay":5})", "Not enough gem"},
        {"exchange", R"({"from":"coin","to":"gem","pay":100})", "No such exchange"},
        {"sheepXp", R"({"xp":-1})", "Bad experience"},
        {"gallery", R"({"action":"NOPE"})", "No such breed"},
        {"trophy", R"({"action":"trophyLv30"})", "Not reached yet"},
        {"trophy", R"({"action":"noTrophy"})", "No such trophy"},
        {"updateMail", "{\"action\":\"Delete\",\"mid\":\"" + std::to_string(theirMail) + "\"}", "No such mail"},
        {"updateMail", R"({"action":"Burn","mid":"1"})", "No such mail"},
        {"QnAquery", R"({"hash":"0123","message":"hello"})", "Bad hash"},
        {"retreiveLeaderboard", R"({"scoreKey":"coin"})", "No such leaderboard"},
        {"rename", R"({"nick":""})", "Empty name"},
        {"updateG", R"({"google":""})", "No account id"},
        {"noSuchAction", "{}", "Unknown action"},
    };
    // The cases share their accounts and run in order, which works because a refusal changes
    // nothing. EXPECT lets the remaining cases run after one has failed.
    for (const auto& each : cases) {
        // Taken anew for each case, so a change is reported against the request that made it and
        // not against those after it.
        const std::string before = snapshot();
        const Json reply = client->request(each.url, with(each.members));
        EXPECT_EQ(reply["error"].asString(), each.reason) << each.url << " " << each.members;
        // The error reply alone is not enough: a handler that writes first and refuses afterwards
        // fails here.
        EXPECT_EQ(snapshot(), before) << each.url << " " << each.members;
    }
}

TEST_F(Refusals, aWrongGameOrTokenIsTurnedAway) {
    const std::string before = snapshot();
    const std::string token = client->token;
    client->token = "not-a-token";
    EXPECT_EQ(client->request("statsUpdate", with(R"({"action":"earn","field":"coin","value":5})"))["error"].asString(),
              "Invalid Token");
    client->token = "";
    EXPECT_EQ(client->request("getMail")["error"].asString(), "Invalid Token");
    // With the valid token back, the next request has just its game id wrong.
    client->token = token;
    Json envelope = with(R"({"game":"0000","action":"earn","field":"coin","value":5})");
    EXPECT_EQ(client->request("statsUpdate", envelope)["error"].asString(), "Unknown game");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Refusals, aRewardIsCollectedOnce) {
    // Unlike coin, sheepSold may be set by the client; 10 reaches the mark for trophySold10.
    client->request("statsUpdate", with(R"({"action":"set","field":"sheepSold","value":10})"));
    EXPECT_FALSE(client->request("trophy", with(R"({"action":"trophySold10"})")).contains("error"));
    // Taken after the trophy was paid, so the difference found at the end comes from the requests
    // below.
    const std::string before = snapshot();
    EXPECT_EQ(client->request("trophy", with(R"({"action":"trophySold10"})"))["error"].asString(), "Already collected");
    EXPECT_FALSE(client->request("checkInObsolete").contains("error"));
    // The clock has not moved, so this falls on the same day as the check-in before it.
    EXPECT_EQ(client->request("checkInObsolete")["error"].asString(), "Already checked in today");
    EXPECT_NE(snapshot(), before);  // The check-in itself was booked.
}

}  // namespace
}  // namespace ovandrel::testing
