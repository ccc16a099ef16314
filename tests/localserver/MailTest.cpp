/*
 * Checks the daily check-in, the mail and question box, and the leaderboard, each test starting
 * from a logged-in account. What an operator would write goes straight into the server's database
 * over a second connection and is then read back through ordinary client requests. Days pass by
 * moving the fixture's clock.
 */
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include "base/BuildSettings.h"
#include "localserver/Catalogue.h"
#include "localserver/ServerFixture.h"
#include "security/EncryptionHash.h"

namespace ovandrel::testing {
namespace {

constexpr std::int64_t kDay = 86400;

class Mail : public ServerFixture {
protected:
    void SetUp() override {
        // The base must run first, since the next line already needs the client and a server to
        // answer it.
        ServerFixture::SetUp();
        account = client->login();
    }
    std::int64_t pid() const { return std::stoll(account["pid"].asString()); }
    /// What an operator does, as docs/server.md tells it.
    void operatorSql(const std::string& sql) {
        // Opened without the create flag, so a wrong path throws instead of making an empty
        // database.
        SQLite::Database db{(folder / "server.sqlite").string(), SQLite::OPEN_READWRITE};
        SQLite::Statement statement{db, sql};
        // The first placeholder in sql must be the account number; no other value is bound, so the
        // rest has to stand in the text.
        statement.bind(1, pid());
        statement.exec();
    }
    Json account;
};

TEST_F(Mail, checkInPaysTheDayOfTheRowAndAMissedDayStartsAgain) {
    const Catalogue catalogue = Catalogue::load(resources());
    // Each pair is the wait before a request and the row it must pay. After rows 1, 2 and 3 a wait
    // of two days skips one, so the run falls back to row 1.
    const std::pair<std::int64_t, int> days[] = {{0, 1}, {kDay, 2}, {kDay, 3}, {2 * kDay, 1}};
    for (const auto& [wait, row] : days) {
        clock.advance(wait);
        const Json reply = client->request("checkInObsolete");
        EXPECT_EQ(reply["checkinRow"].asInt(), row);
        // Rows count from 1, the array from 0. The amount is the part after the last comma: a
        // reward of 0,3,1 would give 1.
        const std::string reward = catalogue.checkin()[row - 1]["reward"].asString();
        EXPECT_EQ(reply["checkinReward"].asInt(), std::stoi(reward.substr(reward.rfind(',') + 1)));
    }
    const Json again = client->login(with("{\"id\":" + account["pid"].asString() + "}"));
    // The total counts all four check-ins; unlike the row, it does not start again after the
    // missed day.
    EXPECT_EQ(again["checkinTotal"].asInt(), 4);
    EXPECT_EQ(again["canCollect"].asInt(), 0);
    // Rows 1, 2, 3 and 1 pay 100, 150, 200 and 100, which takes 1000 to 1550.
    EXPECT_EQ(again["stats"]["coin"].asInt(), 1000 + 100 + 150 + 200 + 100);
}

TEST_F(Mail, anOperatorsMailAndAnswerReachThePlayer) {
    operatorSql(
        "INSERT INTO mail (pid, sender, subject, message, reward, created) "
        "VALUES (?, 'Support', 'Sorry', 'Here is a ticket.', '0,3,1', strftime('%s', 'now'))");
    const Json mails = client->request("getMail")["array"];
    // Two mails were there before the operator's, so two must be left after the delete below.
    ASSERT_EQ(mails.size(), 3u);
    EXPECT_EQ(mails[0]["subject"].asString(), "Sorry");
    Json read = with(R"({"action":"SetRead"})");
    read.set("mid", std::to_string(mails[0]["mid"].asInt()));
    EXPECT_FALSE(client->request("updateMail", read).contains("error"));
    Json collect = read.clone();
    collect.set("action", "CollectAttachment");
    EXPECT_FALSE(client->request("updateMail", collect).contains("error"));
    Json remove = read.clone();
    remove.set("action", "Delete");
    EXPECT_FALSE(client->request("updateMail", remove).contains("error"));
    EXPECT_EQ(client->request("getMail")["array"].size(), 2u);
    EXPECT_EQ(client->login(with("{\"id\":" + account["pid"].asString() + "}"))["stats"]["tickC"].asInt(), 1);

    Json question = Json::object();
    // The hash covers the game id and the current token. The login just above changed the token,
    // so the hash has to be made after it.
    question.set("hash", GameSecurity::EncryptionHash::Md5Sum(BuildSettings::current().gameID + client->token));
    question.set("message", "My lamb ran away");
    EXPECT_FALSE(client->request("QnAquery", question).contains("error"));
    operatorSql("INSERT INTO qna (pid, message, from_player, created) VALUES (?, 'It came back.', 0, 0)");
    const Json talk = client->request("QnAquery")["array"];
    ASSERT_EQ(talk.size(), 2u) << "newest first, as the mail is";
    EXPECT_EQ(talk[0]["message"].asString(), "It came back.");
    // QnA is nonzero for the operator's row, inserted with from_player 0, and 0 for the player's
    // own question: the two flags run in opposite directions.
    EXPECT_NE(talk[0]["QnA"].asInt(), 0);
    EXPECT_EQ(talk[1]["QnA"].asInt(), 0);
}

TEST_F(Mail, theLeaderboardRanksEveryPlayer) {
    client->request("statsUpdate", with(R"({"action":"set","field":"dailyRevenue","value":500})"));
    auto other = newClient();
    other->device = "other";
    other->login(with(R"({"nick":"Rival"})"));
    other->request("statsUpdate", with(R"({"action":"set","field":"dailyRevenue","value":900})"));
    const Json boards = other->request("retreiveLeaderboard", with(R"({"scoreKey":"dailyRevenue"})"));
    ASSERT_EQ(boards["top"].size(), 2u);
    // 900 beats 500, so Rival leads, and isMe is 1 because it is Rival's client that asks.
    EXPECT_EQ(boards["top"][0]["nick"].asString(), "Rival");
    EXPECT_EQ(boards["top"][0]["dailyRevenue"].asInt(), 900);
    EXPECT_EQ(boards["top"][0]["isMe"].asInt(), 1);
    EXPECT_EQ(boards["top"][1]["rank"].asInt(), 2);
    EXPECT_EQ(boards["me"].size(), 2u);
    EXPECT_TRUE(boards["frd"].isArray());
}

}  // namespace
}  // namespace ovandrel::testing
