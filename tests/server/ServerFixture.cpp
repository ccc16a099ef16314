/*
 * Joins the game client to a scripted peer in one process: the constructor makes a session key,
 * hands it to the peer and points the build settings at the peer's port. Requests then move
 * forward only as the test runs frames, with the callback's result gathered in an Answer. Waiting
 * for the network and letting device time pass are kept apart, so a slow reply does not move the
 * scripted clock.
 */
#include "server/ServerFixture.h"

#include <chrono>
#include <thread>

#include "base/BuildSettings.h"
#include "security/NodeEncrypt.h"
#include "server/GameServer.h"
#include "server/ServerPlatform.h"
#include "server/TcpNetwork.h"

namespace ovandrel {
namespace {

using namespace std::chrono_literals;

// Real seconds on the steady clock, not time on the scripted device clock.
constexpr auto kPatience = 20s;
constexpr float kFrame = 1.0f / 60;

}  // namespace

// The callback keeps a pointer to this Answer, which must therefore stay alive and in place until
// the last call. Calls are counted, so a test can tell a second answer from the first.
MorVaneLogin::MorVaneProfileCallback Answer::callback() {
    return [this](std::optional<std::string> err, std::optional<std::string> msg) {
        ++calls;
        error = std::move(err);
        message = std::move(msg);
    };
}

ServerFixture::ServerFixture(bool nameTheGame) {
    Platform system = services.platform();
    MorvaneConnection::usePlatform(system);
    const auto key = GameSecurity::NodeEncrypt::init();
    sessionKey = key.key;
    // The peer must come after the key it deciphers with and before the settings, which need the
    // port it was given.
    sessionIV = key.IV;
    peer = std::make_unique<ScriptedPeer>(sessionKey, sessionIV);
    BuildSettings settings = BuildSettings::current();
    settings.server.host = "127.0.0.1";
    settings.server.port = peer->port();
    BuildSettings::install(settings);
    // The key index outlives a single fixture, so one left by an earlier test is cleared here.
    MorvaneConnection::TcpNetwork::keyIndex.reset();
    if (nameTheGame) MorVaneLogin::GameServer::setGame(settings.gameID);
}

// Scenes are closed while the services and the peer still exist, since members are destroyed only
// after this body.
ServerFixture::~ServerFixture() {
    engine.scenes().closeAll();
}

// Checks the condition before the first frame, so one that already holds runs none. A timeout is a
// non-fatal failure: the caller carries on after it.
void ServerFixture::runUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "waited in vain";
            return;
        }
        // Time stands still while the network answers, so that no clock runs out meanwhile.
        frame(0);
        std::this_thread::yield();
    }
}

void ServerFixture::playDevice(double seconds) {
    for (double passed = 0; passed < seconds; passed += kFrame) {
        services.clock.advance(kFrame);
        frame(kFrame);
    }
}

// The entries refer to each other: the deck names hero 3 and pet 7, and the building at position 0
// uses recipe 4. Some leave members out, such as pet 8 without cooldowns, and "lang" is JSON text
// inside a string.
Json ServerFixture::loginReply() {
    return Json::parse(R"({"accessToken":"token-1","time":"05-04-2026 10:20:30","pid":"123456789","nick":"Ovander",
        "checkinRow":3,"checkinTotal":9,"canCollect":1,"frdCount":2,"pass":"secret",
        "pet":[{"petID":7,"type":"S001","rank":2,"gender":1,"status":1,"name":"Wooly","level":3,"xp":40,
                "cooldown1":"2026-05-04 10:00:00","cooldown2":""},
               {"petID":8,"type":"S002","rank":1,"gender":0,"status":1,"name":"Milky","level":1,"xp":0}],
        "gallery":{"S001":1},"item":{"W001A":2,"M001A":1},"itemprice":{"W001A":"15"},
        "stats":{"coin":100,"gem":5,"playerLvl":2,"xp":10},
        "exchange":[{"fromCur":"gem","toCur":"coin","pay":1,"receive":100,"remarks":"best"}],
        "checkin":[{"reward":"0,2,5"},{"reward":"1,W001A"}],
        "trophy":[{"name":"Rich","category":0,"field":"coin","count":1000,"reward":"0,2,5"},
                  {"name":"Shearer","category":1,"field":"W001A","count":3,"collected":0}],
        "achieve":{"W001A":1},
        "recipes":[{"rID":4,"item1":"W001A","itmC1":1,"item2":"M001A","itmC2":0,"sec":30}],
        "hero":[{"hid":3,"type":"H01","rank":1,"sta1":4,"sk6":2}],
        "deck":[{"deckID":1,"hid":3,"pet1":7}],
        "friend":[{"pid":50,"fbid":"900","nick":"Ann","playerLvl":4,"friendship":2,"loginTime":"2026-05-01 08:00:00"},
                  {"pid":51,"nick":"Bob","friendship":1,"p2":"S001","p2l":3}],
        "invite":[{"pid":60,"nick":"Cat"}],
        "build":[{"pos":1,"bID":21,"type":"BD02","rank":1,"status":1,"task":0,"upgrade":0},
                 {"pos":0,"bID":20,"type":"BD01","rank":2,"status":1,"task":2,"upgrade":0,"rID":4,"multiple":2,
                  "taskFinish":"2026-05-04 11:00:00"}],
        "buildReq":[{"brID":8,"type":"BD01","rank":3,"buildSec":60},{"brID":9,"type":"BD03","rank":2,"buildSec":120}],
        "lang":"{\"hello\":\"Hi\"}"})");
}

void ServerFixture::login(const Json& reply) {
    peer->answer(reply);
    Answer answer;
    MorVaneLogin::GameServer::qlogin("Ovander", "en", answer.callback());
    runUntilAnswered(answer);
    // A fatal assertion leaves only this function, not the test that called it.
    ASSERT_FALSE(answer.error) << *answer.error;
}

Json ServerFixture::lastMembers() const {
    const auto requests = peer->requests();
    if (requests.empty()) return {};
    Json members = requests.back().envelope.clone();
    members.remove("url");
    members.remove("idx");
    return members;
}

}  // namespace ovandrel
