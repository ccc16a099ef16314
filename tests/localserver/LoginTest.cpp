/*
 * Checks how an account is made, found again and protected, by sending requests through the
 * fixture's client and reading the JSON replies. A first login creates an account; later ones
 * reach it by number and device, by password or by a social id, and a new login puts an end to the
 * earlier token. Time comes from the fixture's clock, which the tests move by hand instead of
 * waiting. Restarts and a look at the stored files show what is kept and in what form.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "localserver/ServerFixture.h"

namespace ovandrel::testing {
namespace {

class Login : public ServerFixture {};

TEST_F(Login, aNewAccountStartsWithTheTutorialFarm) {
    const Json reply = client->login();
    ASSERT_FALSE(reply.contains("error")) << reply.dump();
    EXPECT_EQ(reply["pid"].asString().size(), 9u);
    EXPECT_GE(reply["pass"].asString().size(), 8u);
    EXPECT_EQ(reply["accessToken"].asString().size(), 32u);
    EXPECT_EQ(reply["time"].asString(), "01-01-2026 12:00:00");
    const Json stats = reply["stats"];
    EXPECT_EQ(stats["coin"].asInt(), 1000);
    EXPECT_EQ(stats["gem"].asInt(), 0);
    EXPECT_EQ(stats["tutorialStage"].asInt(), 0);
    EXPECT_EQ(stats["playerLvl"].asInt(), 1);
    const Json plots = reply["build"];
    // Asserted, not expected, because the lines below index up to 14. Positions count from 0, so
    // the 15 plots end at pos 14.
    ASSERT_EQ(plots.size(), 15u);
    EXPECT_EQ(plots[0]["type"].asString(), "BD01");
    EXPECT_EQ(plots[1]["type"].asString(), "landEmpt");
    EXPECT_EQ(plots[14]["pos"].asInt(), 14);
    EXPECT_TRUE(reply["pet"].empty());
    EXPECT_GE(reply["trophy"].size(), 20u);
    EXPECT_EQ(reply["canCollect"].asInt(), 1);
}

TEST_F(Login, quickLoginChecksTheDevice) {
    const Json created = client->login();
    // The reply gives pid as text, but quick login sends it as a number.
    const Json id = Json(std::stoll(created["pid"].asString()));
    const std::string firstToken = client->token;

    Json same = Json::object();
    same.set("id", id);
    const Json again = client->login(same);
    ASSERT_FALSE(again.contains("error")) << again.dump();
    EXPECT_EQ(again["pid"].asString(), created["pid"].asString());
    EXPECT_EQ(again["pass"].asString(), "") << "the password is shown only when it is made";
    EXPECT_NE(client->token, firstToken);

    // The clone keeps the changed device out of same. Nothing else differs from the login that
    // worked, so the refusal can only be about the device.
    Json other = same.clone();
    other.set("device", "someone-else");
    EXPECT_EQ(client->login(other)["error"].asString(), "Device not matched");
    Json unreadable = Json::object();
    unreadable.set("id", 0);
    EXPECT_EQ(client->login(unreadable)["error"].asString(), "Device not matched");
}

TEST_F(Login, anOldTokenStopsWorkingAfterTheNextLogin) {
    const Json created = client->login();
    const std::string old = client->token;
    Json same = Json::object();
    same.set("id", std::stoll(created["pid"].asString()));
    client->login(same);
    // The second login put a fresh token into the client; putting the old one back shows that it
    // no longer counts.
    client->token = old;
    EXPECT_EQ(client->request("getMail")["error"].asString(), "Invalid Token");
}

TEST_F(Login, recoveryTakesThePasswordAndSlowsDownGuesses) {
    const Json created = client->login();
    const std::string pid = created["pid"].asString();
    // Recovery sends the id as text together with the password, unlike quick login, which sends a
    // number and no password. It comes from a device the account has not seen before.
    auto recover = [&](const std::string& pass) {
        Json fields = Json::object();
        fields.set("id", pid);
        fields.set("pass", pass);
        fields.set("nick", "Player");
        fields.set("device", "new-phone");
        return client->login(fields);
    };
    EXPECT_FALSE(recover(created["pass"].asString()).contains("error"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(recover("wrong")["error"].asString(), "Incorrect ID/Password");
    EXPECT_EQ(recover(created["pass"].asString())["error"].asString(), "Incorrect ID/Password")
        << "after repeated wrong passwords even the right one waits";
    // Two minutes later the right password works again, so the block is a delay and not a lasting
    // lock.
    clock.advance(120);
    EXPECT_FALSE(recover(created["pass"].asString()).contains("error"));

    Json moved = Json::object();
    moved.set("id", std::stoll(pid));
    // From here the client itself reports new-phone, and a quick login without the password must
    // be enough.
    client->device = "new-phone";
    EXPECT_FALSE(client->login(moved).contains("error")) << "recovery moves the account to the new device";
}

TEST_F(Login, socialIdsOpenTheSameAccountEachTime) {
    const Json first = client->login(with(R"({"fb":"12345","nick":"Fiona"})"));
    ASSERT_FALSE(first.contains("error"));
    EXPECT_EQ(first["fbID"].asString(), "12345");
    EXPECT_EQ(first["nick"].asString(), "Fiona");
    const Json second = client->login(with(R"({"fb":"12345","nick":"Fiona"})"));
    EXPECT_EQ(second["pid"].asString(), first["pid"].asString());

    // This login makes a second account and leaves the client holding its token, so the updates
    // below act on that account and not on Fiona's. That is why 12345 is refused as bound while
    // the unused 999 is accepted.
    const Json google = client->login(with(R"({"google":"g-77"})"));
    EXPECT_NE(google["pid"].asString(), first["pid"].asString());
    EXPECT_EQ(client->request("updateFB", with(R"({"fb":"12345"})"))["error"].asString(), "Account already bound");
    EXPECT_FALSE(client->request("updateFB", with(R"({"fb":"999"})")).contains("error"));
    EXPECT_EQ(client->login(with(R"({"fb":"999"})"))["pid"].asString(), google["pid"].asString());
    EXPECT_EQ(client->request("updateG", with(R"({"google":"g-78"})"))["googleID"].asString(), "g-78");
    EXPECT_EQ(client->login(with(R"({"google":"g-78"})"))["pid"].asString(), google["pid"].asString());
}

TEST_F(Login, renameLanguageAndTimeAnswer) {
    client->login();
    // In a raw string the u0007 escape is left for JSON to decode, so the name holds a real
    // control character. It is dropped and the outer spaces are trimmed, while the space between
    // the words stays.
    EXPECT_EQ(client->request("rename", with(R"({"nick":"  Shepherd\u0007 Joe  "})"))["nick"].asString(),
              "Shepherd Joe");
    EXPECT_EQ(client->request("rename", with(R"({"nick":"   "})"))["error"].asString(), "Empty name");
    // lang holds a whole JSON document as text, so it needs a second parse.
    const Json lang = Json::parse(client->request("language", with(R"({"lang":"jp"})"))["lang"].asString());
    EXPECT_TRUE(lang.isObject());
    clock.advance(65);
    EXPECT_EQ(client->request("serverTime")["time"].asString(), "01-01-2026 12:01:05");
}

TEST_F(Login, theTextsNameTheSeasonByTheServersClock) {
    client->login();
    // Rows one second apart pin the edges: 11-30 at 23:59:59 has no season, 12-01 at 00:00:00 is
    // xmas. In 2027 cny runs from 01-30 to the end of 02-20. The 2028 row is cny on 01-22, earlier
    // than the 2027 start, so fixed month and day limits would not pass.
    const struct {
        const char* at;
        const char* season;
    } days[] = {
        {"11-30-2026 23:59:59", ""},    {"12-01-2026 00:00:00", "xmas"}, {"12-31-2026 23:59:59", "xmas"},
        {"01-29-2027 23:59:59", ""},    {"01-30-2027 00:00:00", "cny"},  {"02-06-2027 12:00:00", "cny"},
        {"02-20-2027 23:59:59", "cny"}, {"02-21-2027 00:00:00", ""},     {"06-15-2027 12:00:00", ""},
        {"01-22-2028 09:00:00", "cny"},
    };
    for (const auto& day : days) {
        SCOPED_TRACE(day.at);
        clock.seconds = *ServerClock::parseClientText(day.at);
        for (const char* lang : {"en", "jp", "zh-tw"}) {
            const Json reply = client->request("language", Json::parse(std::string(R"({"lang":")") + lang + "\"}"));
            EXPECT_EQ(Json::parse(reply["lang"].asString())["evnt"].asString(), day.season) << lang;
        }
    }
    // The clock still stands at the last row, 01-22-2028, so cny is expected.
    EXPECT_EQ(Json::parse(client->login()["lang"].asString())["evnt"].asString(), "cny") << "the login names it too";
}

TEST_F(Login, theFarmSurvivesARestart) {
    const Json created = client->login();
    ASSERT_FALSE(
        client->request("drawPet", with(R"({"version":2,"currency":"coin","amount":400,"pool":1})")).contains("error"));
    restart();
    Json same = Json::object();
    same.set("id", std::stoll(created["pid"].asString()));
    const Json again = client->login(same);
    ASSERT_FALSE(again.contains("error")) << again.dump();
    EXPECT_EQ(again["stats"]["coin"].asInt(), 600);
    EXPECT_EQ(again["pet"].size(), 1u);
}

TEST_F(Login, theServerKeyIsMadeOnceAndKeptPrivate) {
    const auto key = folder / "server-key.pem";
    ASSERT_TRUE(std::filesystem::exists(key));
    const auto perms = std::filesystem::status(key).permissions();
    // The mask keeps just the group and others bits; none left means that the file mode gives
    // access to the owner alone.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    const std::string page = client->get("/api/pkey.php");
    restart();
    // A key made anew at the restart would give a different page.
    EXPECT_EQ(client->get("/api/pkey.php"), page);
}

TEST_F(Login, neitherPasswordNorTokenIsStoredInTheClear) {
    const std::string pass = client->login()["pass"].asString();
    const std::string rows = snapshot();
    EXPECT_EQ(rows.find(pass), std::string::npos);
    EXPECT_EQ(rows.find(client->token), std::string::npos);
    const auto perms = std::filesystem::status(folder / "server.sqlite").permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

}  // namespace
}  // namespace ovandrel::testing
