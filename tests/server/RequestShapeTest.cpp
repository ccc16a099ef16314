/*
 * Tests the rules that GameServer's requests share, apart from what single replies do. A table of
 * calls shows that a missing game ID, and then a missing session, is refused through the callback
 * before anything is sent. Further tests cover errors from the server, refusals that depend on
 * cached data, and callbacks that throw. The rest deals with the object itself: its trophy
 * listener, what survives a release, and the push token and messages.
 */
#include <gtest/gtest.h>

#include "base/BuildSettings.h"
#include "server/GameServer.h"
#include "server/ServerFixture.h"

namespace ovandrel {
namespace {

using namespace MorVaneLogin;
using Server = GameServer;

// Pairs a call with the method name that its refusal must carry in front of the colon.
struct Refusal {
    const char* method;
    std::function<void(MorVaneProfileCallback)> call;
    /// Refused without a session as well, not only without a game id.
    bool needsSession = true;
};

// The name in the error is not always that of the function called: three of the logins report
// GameServer.login, and the three check-ins share one name too. The first five entries work
// without a session, since they are the logins and the language request.
const Refusal kRefusals[] = {
    {"GameServer.login", [](auto cb) { Server::qlogin("n", "en", cb); }, false},
    {"GameServer.login", [](auto cb) { Server::rlogin("123456789pw", "en", cb); }, false},
    {"GameServer.login", [](auto cb) { Server::loginGoogle("en", cb); }, false},
    {"GameServer.loginFB", [](auto cb) { Server::loginFB("en", cb); }, false},
    {"MorVaneLogin.PlayerProfile.getLanguage", [](auto cb) { Server::getLanguage(cb); }, false},
    {"GameServer.bindFB", [](auto cb) { Server::bindFB(cb); }},
    {"GameServer.bindG", [](auto cb) { Server::bindG(cb); }},
    {"GameServer.changeNick", [](auto cb) { Server::changeNick("n", cb); }},
    {"GameServer.petQuery", [](auto cb) { Server::petQuery(PetQuery(PetAction::list), cb); }},
    {"GameServer.drawPet", [](auto cb) { Server::drawPet(2, "coin", 1, 0, cb); }},
    {"GameServer.buildQuery", [](auto cb) { Server::buildQuery(BuildQuery(BuildAction::list), cb); }},
    {"GameServer.breedQuery", [](auto cb) { Server::breedQuery(BuildQuery(BuildAction::task), cb); }},
    {"GameServer.statsQuery",
     [](auto cb) {
         Server::statsQuery({StatsAction::earn, "coin", 1}, cb);
     }},
    {"GameServer.itemQuery",
     [](auto cb) {
         Server::itemQuery({ItemAction::buy, "x", 1}, cb);
     }},
    {"GameServer.currencyExchange", [](auto cb) { Server::currencyExchange("gem", "coin", 1, cb); }},
    {"GameServer.addXP", [](auto cb) { Server::addXP(1, cb); }},
    {"GameServer.galleryQuery", [](auto cb) { Server::galleryQuery("S001", cb); }},
    {"GameServer.trophyQuery", [](auto cb) { Server::trophyQuery("t", cb); }},
    {"GameServer.missionQuery", [](auto cb) { Server::missionQuery(1, cb); }},
    {"GameServer.achieveQuery", [](auto cb) { Server::achieveQuery(cb); }},
    {"GameServer.startChoice", [](auto cb) { Server::startChoice("a", cb); }},
    {"GameServer.drawHero", [](auto cb) { Server::drawHero(1, "gem", 1, 0, cb); }},
    {"GameServer.editDeck", [](auto cb) { Server::editDeck(1, {}, cb); }},
    {"GameServer.startBattle", [](auto cb) { Server::startBattle(1, std::nullopt, 0, cb); }},
    {"GameServer.reportBattle", [](auto cb) { Server::reportBattle(std::string("won"), cb); }},
    {"GameServer.buyHeroStats", [](auto cb) { Server::buyHeroStats(1, 0, 1, cb); }},
    {"GameServer.uploadSave", [](auto cb) { Server::uploadSave("{}", cb); }},
    {"GameServer.downloadSave", [](auto cb) { Server::downloadSave(cb); }},
    {"GameServer.checkIn", [](auto cb) { Server::checkInObsolete(cb); }},
    {"GameServer.checkIn", [](auto cb) { Server::checkInMJ(2, cb); }},
    {"GameServer.checkIn", [](auto cb) { Server::checkIn(cb); }},
    {"GameServer.getMail", [](auto cb) { Server::getMail(cb); }},
    {"GameServer.updateMail", [](auto cb) { Server::updateMail(1, MailAction::Delete, cb); }},
    {"GameServer.getQnA", [](auto cb) { Server::getQnA(cb); }},
    {"GameServer.sendQnA", [](auto cb) { Server::sendQnA("m", cb); }},
    {"GameServer.retreiveLeaderboard", [](auto cb) { Server::retreiveLeaderboard("k", cb); }},
    {"GameServer.friendQuery", [](auto cb) { Server::friendQuery(FriendAction::search, "a", cb); }},
};

class RefusalTest : public ServerFixture {
protected:
    // The false keeps the fixture from setting the game ID, which the first round of the test
    // needs to be missing.
    RefusalTest() : ServerFixture(false) {}
};

TEST_F(RefusalTest, RequestsAreRefusedBeforeAnythingIsSentGameIdFirst) {
    // Neither game ID nor session exists in this round. That the error names the game ID shows
    // that it is checked first.
    for (const Refusal& each : kRefusals) {
        Answer answer;
        each.call(answer.callback());
        // No frame has run since the call, so a refusal has to reach the callback before the call
        // returns.
        EXPECT_EQ(answer.calls, 1) << each.method;
        EXPECT_EQ(answer.error, std::string(each.method) + " : Game ID not set");
    }
    GameServer::setGame(BuildSettings::current().gameID);
    for (const Refusal& each : kRefusals) {
        // Calls that need no session would get through now and spoil the check below that nothing
        // was sent.
        if (!each.needsSession) continue;
        Answer answer;
        each.call(answer.callback());
        EXPECT_EQ(answer.calls, 1) << each.method;
        EXPECT_EQ(answer.error, std::string(each.method) + " : No access token");
    }
    // Three seconds of frames, so that a request which was refused but still queued would reach
    // the peer.
    play(3);
    EXPECT_TRUE(peer->requests().empty());
}

class RequestShapeTest : public ServerFixture {};

TEST_F(RequestShapeTest, ServerErrorReachesTheCallerAndChangesNoCache) {
    login(loginReply());
    // The caches are kept as text, which a later change to them cannot alter, and compared in the
    // same form at the end.
    const std::string before = Server::playerStats().dump() + Server::ItemList().dump();
    peer->answer(Json::parse(R"({"error":"Not enough coins"})"));
    Answer sale;
    Server::itemQuery({ItemAction::sell, "W001A", 2}, sale.callback());
    runUntilAnswered(sale);
    EXPECT_EQ(sale.error, "Not enough coins");
    EXPECT_FALSE(sale.message);
    EXPECT_EQ(Server::playerStats().dump() + Server::ItemList().dump(), before);
}

// Game ID and session are both in place here, so these calls pass the shared checks and fail on a
// rule of their own.
TEST_F(RequestShapeTest, LocalRefusalsOfTheirOwn) {
    login(loginReply());
    struct Case {
        std::function<void(MorVaneProfileCallback)> call;
        const char* error;
    };
    // The friend cases depend on who is who after the login: 50 is a friend already, 51 has sent a
    // request that is still open, 60 has been invited, and 61 has not.
    const Case cases[] = {
        {[](auto cb) { Server::startBattle(0, std::nullopt, 0, cb); }, "GameServer.startBattle : invalid map ID"},
        {[](auto cb) { Server::reportBattle(std::string("won"), cb); }, "GameServer.reportBattle : invalid battle ID"},
        {[](auto cb) { Server::buyHeroStats(0, 1, 1, cb); }, "GameServer.buyHeroStats : invalid Hero ID"},
        {[](auto cb) { Server::friendQuery(FriendAction::add, "60", cb); },
         "GameServer.friendQuery : cannot resend friend request"},
        {[](auto cb) { Server::friendQuery(FriendAction::cxlAdd, "61", cb); },
         "GameServer.friendQuery : cannot cancel non-existent friend request"},
        {[](auto cb) { Server::friendQuery(FriendAction::confirm, "50", cb); },
         "GameServer.friendQuery : cannot confirm friend without friend request"},
        {[](auto cb) { Server::friendQuery(FriendAction::delete_, "51", cb); },
         "GameServer.friendQuery : cannot delete friend not on friend list"},
    };
    // The login has sent a request itself, so the test compares with this count and not with zero.
    const std::size_t sent = peer->requests().size();
    for (const Case& each : cases) {
        Answer answer;
        each.call(answer.callback());
        EXPECT_EQ(answer.error, each.error);
    }
    // Friend 50 is the first in the list, and the list can be changed in place. A cooldown one
    // minute ahead of the server time is enough for the refusal.
    Server::FriendList()[0].cooldown = Server::ServerTime().addMinutes(1);
    Answer resting;
    Server::startBattle(1, std::nullopt, 50, resting.callback());
    EXPECT_EQ(resting.error, "GameServer.startBattle : friend still in cooldown");
    play(1);
    EXPECT_EQ(peer->requests().size(), sent);
}

TEST_F(RequestShapeTest, CallbackRunsOnceEvenWhenItThrows) {
    login(loginReply());
    errorsExpected = true;
    int calls = 0;
    peer->answer(Json::object());
    Server::addXP(1, [&](OptionalText, OptionalText) {
        // Counted before the throw, so that a call which throws is counted as well. A second call,
        // for instance to report the exception as an error, would raise the count to 2.
        ++calls;
        throw std::runtime_error("a fault in the caller");
    });
    runUntil([&] { return calls > 0; });
    play(1);
    EXPECT_EQ(calls, 1);
}

// With 6000 coins both Rich and Richer, which asks for 5000, are within reach, but a check names
// one trophy. Rich is heard twice, so an alert does not silence it; Richer has its turn once Rich
// is marked as collected.
TEST_F(RequestShapeTest, TrophyListenerHearsOfTheFirstOpenTrophyOfACounter) {
    login(loginReply());
    std::vector<std::string> alerts;
    Server::AddTrophyListener([&](OptionalText, OptionalText name) { alerts.push_back(*name); });
    // The copy keeps the counter of the first trophy and gets a name and a count of its own. It
    // stands at the end of the list, behind the trophy it was copied from.
    Server::Trophy().push_back(Server::Trophy()[0]);
    Server::Trophy().back().TrophyName = "Richer";
    Server::Trophy().back().count = 5000;
    GameServer& server = Server::instance();

    server.CheckTrophy(0, "coin");
    Server::playerStats().set("coin", 6000);
    server.CheckTrophy(1, "coin");
    server.CheckTrophy(0, "coin");
    server.CheckTrophy(0, "coin");
    Server::Trophy()[0].collected = true;
    server.CheckTrophy(0, "coin");
    EXPECT_EQ(alerts, (std::vector<std::string>{"Rich", "Rich", "Richer"}));
}

TEST_F(RequestShapeTest, ReleaseGivesAFreshObjectAndKeepsTheSession) {
    login(loginReply());
    Pet copy = Server::LastPet();
    // Changing the copy must not reach the cached record, while the change to the pet list further
    // down must.
    copy.id = 99;
    EXPECT_EQ(Server::LastPet().id, 0) << "records are handed out as copies";
    Server::PetList()[0].status = 3;
    EXPECT_EQ(Server::PetList()[0].status, 3) << "arrays are handed out for change in place";

    Server::Release();
    // A frame runs between the release and the check, so that the object can go.
    frame();
    EXPECT_FALSE(Server::exists());
    // Asking for the instance creates a new one, whose caches start empty. The kinds of empty
    // differ: the stats are an object without members, the items are null.
    Server::instance();
    EXPECT_TRUE(Server::PetList().empty());
    EXPECT_TRUE(Server::playerStats().isObject() && Server::playerStats().empty());
    EXPECT_TRUE(Server::ItemList().isNull());
    // The token is not tied to the object, so requests can go on with the same session after a
    // release.
    EXPECT_EQ(Server::AccessToken(), "token-1");
}

TEST_F(RequestShapeTest, PushTokenAndMessages) {
    // The token is stored before the object is created, and the login then sends it as gcm without
    // a new delivery.
    services.preferences.set("push", "stored-token");
    std::vector<std::string> notices;
    Server::pushNotice().connect([&](const std::string& text) { notices.push_back(text); });
    Server::instance();
    peer->answer(Json::parse(R"({"error":"e"})"));
    Answer first;
    Server::qlogin("n", "en", first.callback());
    runUntilAnswered(first);
    EXPECT_EQ(peer->requests().back().envelope["gcm"], Json("stored-token"));

    services.notifications.deliverToken("new-token");
    // A delivered token replaces the stored one.
    EXPECT_EQ(services.preferences.get("push"), "new-token");
    services.notifications.push({"Your sheep miss you"});
    // A message without text raises no notice, so one of the two pushes is heard.
    services.notifications.push({});
    EXPECT_EQ(notices, (std::vector<std::string>{"Your sheep miss you"}));
    EXPECT_FALSE(services.device.screenSleep);
}

}  // namespace
}  // namespace ovandrel
