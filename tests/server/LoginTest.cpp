/*
 * Runs the login calls of GameServer against a scripted peer and checks what the caller gets, what
 * the envelope held and what the server object keeps afterwards. Many tests go through loginWith,
 * which queues a reply, starts a login and waits for the answer; sent then reads the newest
 * envelope. GameServer is reached through static calls, so a second login in one test meets the
 * state left by the first, and the tests of bad replies rely on that to show what stays untouched.
 */
#include <gtest/gtest.h>

#include "security/postData.h"
#include "server/GameServer.h"
#include "server/ServerFixture.h"

namespace ovandrel {
namespace {

using namespace MorVaneLogin;

class LoginTest : public ServerFixture {
protected:
    /// Logs in with `reply` and returns what the caller got.
    Answer loginWith(const Json& reply, std::function<void(MorVaneProfileCallback)> entry = {}) {
        // The reply is queued before the login starts, so the peer has it ready when the request
        // arrives.
        peer->answer(reply);
        Answer answer;
        // Without an entry the quick login is used; tests of the other logins pass a lambda that
        // hands the callback on.
        if (entry)
            entry(answer.callback());
        else
            GameServer::qlogin("Ovander", "en", answer.callback());
        runUntilAnswered(answer);
        return answer;
    }

    // There must have been a request: back() on an empty list is undefined, and a login that fails
    // locally adds none.
    Json sent() const { return peer->requests().back().envelope; }
};

TEST_F(LoginTest, ReplyFillsThePlayerTheCachesAndTheAccountRecord) {
    const Answer answer = loginWith(loginReply());
    EXPECT_FALSE(answer.error);
    EXPECT_EQ(*answer.message, R"({"hello":"Hi"})");

    const PlayerInfo player = GameServer::playerInfo();
    EXPECT_EQ(player.pid, "123.456.789");
    EXPECT_EQ(player.nick, "Ovander");
    EXPECT_EQ(player.pass, "secret");
    EXPECT_TRUE(player.canCheckin);
    EXPECT_EQ(player.nextCheckin, 4);
    EXPECT_EQ(GameServer::AccessToken(), "token-1");
    // This format puts the month before the day, so the text means 4 May, the same day as
    // 2026-05-04 in the record format below.
    EXPECT_EQ(GameServer::ServerTime().format(DateTime::kSaveFormat), "05-04-2026 10:20:30");

    // An assertion that ends the test, because the next lines index into the list and would read
    // past the end of a shorter one.
    ASSERT_EQ(GameServer::PetList().size(), 2u);
    EXPECT_EQ(GameServer::PetList()[0].cooldown1.format(DateTime::kRecordFormat), "2026-05-04 10:00:00");
    EXPECT_EQ(GameServer::PetList()[0].cooldown2, GameServer::ServerTime()) << "an empty time reads as now";
    ASSERT_EQ(GameServer::BuildList().size(), 2u);
    EXPECT_EQ(GameServer::BuildList()[0].id, 20) << "plots are placed by position";
    EXPECT_EQ(GameServer::BuildList()[0].rID, 4);
    EXPECT_EQ(GameServer::BuildList()[1].rID, 0) << "a plot without a task keeps its task fields zero";
    EXPECT_EQ(GameServer::CheckinList()[0].rewardEnum, 2);
    EXPECT_EQ(GameServer::CheckinList()[1].rewardType, 0) << "a reward of two parts stays all zero";
    EXPECT_EQ(GameServer::Trophy()[0].reward.amount, 5);
    EXPECT_EQ(GameServer::Trophy()[1].reward.rewardType, -1);
    EXPECT_EQ(GameServer::FriendList()[1].pets[1].level, 3);
    EXPECT_EQ(GameServer::HeroList()[0].skill[5], 2);
    EXPECT_EQ(GameServer::ExchangeRate()[0].receive, 100);
    EXPECT_EQ(GameServer::AlchemyRecipes()[0]["rID"].asInt(), 4);
    EXPECT_EQ(GameServer::playerStats()["coin"].asInt(), 100);

    // The stored record is decrypted first. It holds the pid without its dots, so 123.456.789
    // becomes nine digits, followed by 32 lowercase hex characters, 41 in total.
    const std::string record = GameSecurity::postData::Decrypt(*services.preferences.get("log"));
    EXPECT_EQ(record.substr(0, 9), "123456789");
    EXPECT_EQ(record.size(), 9u + 32u);
    EXPECT_EQ(record.find_first_not_of("0123456789abcdef", 9), std::string::npos);
}

// A good login comes first, so that there is something to lose. Were a part of the second reply
// applied before the whole of it had been checked, the token, nick, pets or record would differ
// afterwards.
TEST_F(LoginTest, MalformedReplyReportsOneErrorAndChangesNothing) {
    login(loginReply());
    const PlayerInfo before = GameServer::playerInfo();
    const std::string record = *services.preferences.get("log");
    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
    };
    // Each case spoils one part of a reply that is otherwise good, so the error can be traced to
    // that part.
    const Case cases[] = {
        {"no stats", [](Json& reply) { reply.remove("stats"); }},
        {"items not an object", [](Json& reply) { reply.set("item", Json::array()); }},
        {"no token", [](Json& reply) { reply.remove("accessToken"); }},
        {"no nick", [](Json& reply) { reply.remove("nick"); }},
        {"plot outside the plots", [](Json& reply) { reply["build"][0].set("pos", 9); }},
        {"task end unreadable", [](Json& reply) { reply["build"][1].set("taskFinish", "soon"); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Json reply = loginReply();
        // These new values are set before the spoiling, because two of the cases take the token or
        // the nick out again.
        reply.set("accessToken", "token-2");
        reply.set("nick", "Other");
        reply.set("pet", Json::array());
        each.spoil(reply);
        const Answer answer = loginWith(reply);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.error, "Invalid login reply");
        EXPECT_EQ(GameServer::AccessToken(), "token-1");
        EXPECT_EQ(GameServer::playerInfo().nick, before.nick);
        EXPECT_EQ(GameServer::PetList().size(), 2u);
        EXPECT_EQ(*services.preferences.get("log"), record);
    }
}

TEST_F(LoginTest, UnreadableServerTimeKeepsTheTokenAndRunsFromTheDeviceTime) {
    login(loginReply());
    Json reply = loginReply();
    reply.set("accessToken", "token-2");
    // The year stands first here, while the server's time is read with the month first, so the
    // parsing fails on a date that looks sound.
    reply.set("time", "2026-05-04 10:20:30");
    reply.set("pet", Json::array());
    const Answer answer = loginWith(reply);
    EXPECT_EQ(answer.error, "Failed to parse server time");
    // Error and message are both set in this case: the message hands back the text that could not
    // be read.
    EXPECT_EQ(answer.message, "2026-05-04 10:20:30");
    EXPECT_EQ(GameServer::AccessToken(), "token-2");
    // The empty pet list of the second reply was not taken over although its token was, so this
    // failure leaves a login that is applied in part.
    EXPECT_EQ(GameServer::PetList().size(), 2u);
    EXPECT_NEAR(GameServer::ServerTime().secondsSince(services.clock.localNow()), 0, 2);
}

TEST_F(LoginTest, LanguageSupplementLosesTheBackslashesBeforeItsQuotes) {
    Json reply = loginReply();
    // In a raw string the backslashes are real characters. The four that stand before quotes go,
    // the pair before the c stays, and the result is JSON text again.
    reply.set("lang", R"({\"a\":\"b\\c\"})");
    EXPECT_EQ(*loginWith(reply).message, R"({"a":"b\\c"})") << "a backslash before another character stays";
    reply.remove("lang");
    // Without the member the message is still set, but empty, so a caller may read it without
    // testing for it.
    EXPECT_EQ(*loginWith(reply).message, "");
}

TEST_F(LoginTest, ServerRefusalIsPassedOnUnchanged) {
    // The token is read first and compared later, so the test does not depend on what it holds at
    // the start.
    const std::string token = GameServer::AccessToken();
    const Answer answer = loginWith(Json::parse(R"({"error":"Device not matched"})"));
    EXPECT_EQ(answer.error, "Device not matched");
    EXPECT_FALSE(answer.message);
    EXPECT_EQ(GameServer::AccessToken(), token);
    EXPECT_FALSE(services.preferences.has("log"));
}

// Every login here is refused on purpose: a refusal writes no account record, so the one placed by
// the test stays until the next step. The steps are no record, a readable one and an unreadable
// one.
TEST_F(LoginTest, QuickLoginSendsTheStoredAccountId) {
    services.device.deviceModel = "Model X";
    services.notifications.deliverToken("push-1");
    loginWith(Json::parse(R"({"error":"e"})"));
    // The quotes are part of the search, since a bare id would also be found in idx.
    EXPECT_EQ(sent().dump().find("\"id\""), std::string::npos) << "without a record no id is sent";

    services.preferences.set("log", GameSecurity::postData::Encrypt("987654321" + std::string(32, 'a')));
    loginWith(Json::parse(R"({"error":"e"})"));
    // The first nine characters of the record go out as a number, whereas the recovery login sends
    // its id as text.
    EXPECT_EQ(sent()["id"], Json(987654321));

    services.preferences.set("log", "not a cipher text");
    loginWith(Json::parse(R"({"error":"e"})"));
    // A record that cannot be decrypted is not treated like a missing one: the id is sent, as 0.
    EXPECT_EQ(sent()["id"], Json(0));

    const std::vector<std::string> keys = [&] {
        std::vector<std::string> names;
        for (const auto& member : sent().members()) names.push_back(member.first);
        return names;
    }();
    EXPECT_EQ(keys,
              (std::vector<std::string>{"game", "lang", "model", "id", "nick", "device", "gcm", "imei", "url", "idx"}));
    EXPECT_EQ(sent()["model"].asString(), "Model X");
    EXPECT_EQ(sent()["device"].asString(), services.device.deviceId);
}

// The split goes by length. Of 123456789abcpw the first nine characters are the id, and the rest,
// abcpw, is the password.
TEST_F(LoginTest, RecoverySplitsTheIdFromThePassword) {
    loginWith(Json::parse(R"({"error":"e"})"),
              [](auto cb) { GameServer::rlogin("123456789abc" + std::string("pw"), "jp", cb); });
    EXPECT_EQ(sent()["id"], Json("123456789"));
    EXPECT_EQ(sent()["pass"], Json("abcpw"));
    EXPECT_EQ(sent()["nick"], Json("Player"));
    EXPECT_EQ(sent()["lang"], Json("jp"));
    EXPECT_FALSE(sent().contains("fb"));
    EXPECT_FALSE(sent().contains("google"));
}

TEST_F(LoginTest, SocialLoginsSendTheirAccountOnce) {
    services.signIn.signedIn[SocialNetwork::google] = {"g-55", "Gail"};
    loginWith(loginReply(), [](auto cb) { GameServer::loginGoogle("en", cb); });
    EXPECT_EQ(sent()["google"], Json("g-55"));
    EXPECT_EQ(sent()["nick"], Json("Gail"));
    EXPECT_FALSE(sent().contains("fb"));
    EXPECT_TRUE(GameServer::playerGoogleInfo().id.empty()) << "an account signed in before is not stored";

    peer->answer(loginReply());
    Answer facebook;
    GameServer::loginFB("en", facebook.callback());
    // The login waits for the sign-in here, while the Google account above was signed in already
    // and its request went out directly.
    ASSERT_EQ(services.signIn.pending.size(), 1u);
    services.signIn.succeed({"1234", "Fay"});
    runUntilAnswered(facebook);
    EXPECT_EQ(sent()["fb"], Json("1234"));
    EXPECT_FALSE(sent().contains("google"));
    EXPECT_EQ(GameServer::playerFacebookInfo().name, "Fay");
    const std::size_t sentSoFar = peer->requests().size();
    // The same account and callback are handed in again by hand, as a repeated success would do.
    // The half second that follows gives a wrong second request time to reach the peer.
    GameServer::instance().qloginWWW("1234", std::nullopt, "Fay", "en", std::nullopt, facebook.callback());
    play(0.5);
    EXPECT_EQ(peer->requests().size(), sentSoFar) << "a second success of the sign-in sends nothing";
    EXPECT_EQ(facebook.calls, 1);
}

TEST_F(LoginTest, FailedSignInIsReported) {
    Answer answer;
    GameServer::loginGoogle("en", answer.callback());
    services.signIn.fail("cancelled");
    // No frame is run before this check, so the callback has to run within fail itself.
    EXPECT_EQ(answer.error, "SignIn Filed, Error: cancelled");
    EXPECT_TRUE(peer->requests().empty());
}

TEST_F(LoginTest, BindingSendsTheAccountAndLeavesThePlayerAsHeIs) {
    login(loginReply());
    peer->answer(Json::parse(R"({"ok":1})"));
    Answer answer;
    GameServer::bindG(answer.callback());
    services.signIn.succeed({"g-9", "Gus"});
    runUntilAnswered(answer);
    EXPECT_EQ(*answer.message, R"({"ok":1})");
    EXPECT_EQ(sent()["google"], Json("g-9"));
    EXPECT_EQ(sent()["url"], Json("updateG"));
    // Binding does not write the account into the cached player, even after the server has agreed.
    EXPECT_TRUE(GameServer::playerInfo().googleID.empty());
}

TEST_F(LoginTest, SessionRequestsOfTheirOwnShape) {
    GameServer::SetLang("zh-tw");
    // JSON parsing takes one layer of escapes away, so the value is {\"a\":1} with its
    // backslashes. Unlike the login, this call leaves them in.
    peer->answer(Json::parse(R"({"lang":"{\\\"a\\\":1}"})"));
    Answer language;
    GameServer::getLanguage(language.callback());
    runUntilAnswered(language);
    EXPECT_EQ(*language.message, R"({\"a\":1})") << "passed on as it came";
    EXPECT_EQ(sent().dump().substr(0, 8), R"({"game":)");
    EXPECT_EQ(sent()["lang"], Json("zh-tw"));
    EXPECT_FALSE(sent().contains("accessToken"));

    login(loginReply());
    peer->answer(Json::parse(R"({"nick":"Kept"})"));
    Answer rename;
    GameServer::changeNick("Sent", rename.callback());
    runUntilAnswered(rename);
    // The nick in the reply wins over the one that was asked for: Sent goes out, Kept is stored
    // and passed on.
    EXPECT_EQ(*rename.message, "Kept");
    EXPECT_EQ(GameServer::playerInfo().nick, "Kept");
    std::vector<std::string> keys;
    for (const auto& member : sent().members()) keys.push_back(member.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"game", "nick", "accessToken", "url", "idx"}));

    peer->answer(Json::parse(R"({"time":"12-31-2026 23:59:58"})"));
    Answer clock;
    GameServer::LoadServerTime(clock.callback());
    runUntilAnswered(clock);
    // This request carries neither game nor token. The idx is copied from the envelope itself,
    // because its value depends on the requests made before.
    EXPECT_EQ(sent().dump(), R"({"url":"serverTime","idx":)" + sent()["idx"].dump() + "}");
    EXPECT_EQ(GameServer::ServerTime().format(DateTime::kSaveFormat), "12-31-2026 23:59:58");
}

}  // namespace
}  // namespace ovandrel
