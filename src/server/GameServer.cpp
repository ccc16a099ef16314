/*
 * Keeps the single GameServer object and answers reads of what it caches. instance builds the
 * object on first use, marks it to survive scene loads and hooks up push messages, while the cache
 * accessors go through caches and do not create it. Session data sits in a static apart from the
 * object, so Release drops the caches but not the session. Server time is a base set by
 * resetServerClock plus a running count of seconds.
 */
#include "server/GameServer.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "server/GameServerState.h"
#include "server/ServerPlatform.h"

namespace ovandrel::MorVaneLogin {
namespace {

constexpr const char* kObjectName = "MorVane GameServer";
constexpr const char* kPushKey = "push";

Handle<GameServer>& singleton() {
    static Handle<GameServer> handle;
    return handle;
}

}  // namespace

// Defined here because the header only declares Caches, and unique_ptr needs the full type to
// delete it.
GameServer::~GameServer() = default;

GameServer::Session& GameServer::session() {
    static Session shared;
    return shared;
}

GameServer::Caches& GameServer::caches() {
    if (GameServer* server = singleton().get()) return *server->caches_;
    // Without a singleton there is nothing to read: a reader sees the empty caches of a fresh object.
    static Caches none;
    // Cleared on each call, because callers get references they can write through; what they wrote
    // does not show up in the next read.
    none = Caches{};
    return none;
}

bool GameServer::exists() {
    return static_cast<bool>(singleton());
}

GameServer& GameServer::instance() {
    if (GameServer* server = singleton().get()) return *server;
    GameObject& object = GameObject::create(kObjectName);
    GameServer& server = object.addComponent<GameServer>();
    // The caches have to exist before the handle is set, as the accessors dereference caches_ of
    // whatever server the handle gives.
    server.caches_ = std::make_unique<Caches>();
    singleton() = &server;
    Engine::instance().scenes().keepAcrossLoads(object);

    Platform& services = MorvaneConnection::platform();
    services.device.setScreenSleep(false);
    // The saved token fills in until startPush reports a current one.
    if (auto token = services.preferences.get(kPushKey)) session().gcm = *token;
    services.notifications.pushReceived.connect(bindTo(server, [](const PushMessage& message) {
        if (message.notification) pushNotice().emit(*message.notification);
    }));
    // This callback captures no server and writes only to the static session and the preferences,
    // so it does not depend on this object still existing.
    services.notifications.startPush([](const std::string& token) {
        session().gcm = token;
        MorvaneConnection::platform().preferences.set(kPushKey, token);
    });
    return server;
}

Signal<const std::string&>& GameServer::pushNotice() {
    static Signal<const std::string&> notice;
    return notice;
}

void GameServer::setGame(std::string id) {
    session().gameID = std::move(id);
}

void GameServer::SetLang(std::string l) {
    session().lang = std::move(l);
}

void GameServer::Release() {
    GameServer* server = singleton().get();
    if (!server) return;
    server->gameObject().destroy();
    singleton() = nullptr;
}

void GameServer::onDestroy() {
    if (caches_ && caches_->secondsPassed) caches_->secondsPassed->release();
    // After a Release the handle may already point to a newer server; the comparison keeps a late
    // destruction of the old one from clearing it.
    if (singleton().get() == this) singleton() = nullptr;
}

std::string GameServer::IMEI() {
    return caches().imei;
}

std::string GameServer::GameID() {
    return session().gameID.value_or("");
}

std::string GameServer::AccessToken() {
    return session().accessToken.value_or("");
}

PlayerInfo GameServer::playerInfo() {
    return caches().pinfo;
}

Json GameServer::playerStats() {
    return caches().pStats;
}

PlayerGooglePlayGameInfo GameServer::playerGoogleInfo() {
    return caches().pGpgInfo;
}

PlayerFacebookInfo GameServer::playerFacebookInfo() {
    return caches().pFbInfo;
}

void GameServer::SetProfilePicSize(float x, float y) {
    session().profilePicSize = {x, y};
}

std::optional<RgbaImage> GameServer::ProfilePic() {
    const Caches& held = caches();
    if (held.profilePicReady) return held.profilePic;
    return held.pGpgInfo.avatarTexture;
}

// The reference leads into the singleton's caches, so it must not be kept past Release; the same
// goes for the other list accessors.
std::vector<Reward>& GameServer::CheckinList() {
    return caches().checkin;
}

Mission GameServer::LastMission() {
    return caches().lastMission;
}

Battle GameServer::LastBattle() {
    return caches().lastBattle;
}

Pet GameServer::LastPet() {
    return caches().lastPet;
}

std::vector<Pet>& GameServer::PetList() {
    return caches().petList;
}

std::vector<Build>& GameServer::BuildList() {
    return caches().buildList;
}

Hero GameServer::LastHero() {
    return caches().lastHero;
}

std::vector<Hero>& GameServer::HeroList() {
    return caches().heroList;
}

std::vector<Deck>& GameServer::DeckList() {
    return caches().deckList;
}

std::vector<Friend>& GameServer::FriendList() {
    return caches().friendList;
}

std::vector<Friend>& GameServer::InviteList() {
    return caches().inviteList;
}

std::vector<Friend>& GameServer::SuggestedFriend() {
    return caches().suggestedFriend;
}

std::vector<Friend>& GameServer::FriendSearched() {
    return caches().friendSearched;
}

// The element type is qualified because inside the class the plain name means this function.
std::vector<MorVaneLogin::ExchangeRate>& GameServer::ExchangeRate() {
    return caches().exchangeRate;
}

Json GameServer::ItemList() {
    return caches().itemList;
}

Json GameServer::GalleryList() {
    return caches().galleryList;
}

Json GameServer::PriceList() {
    return caches().priceList;
}

Json GameServer::AlchemyRecipes() {
    return caches().alchemyRecipes["array"];
}

Json GameServer::BuildReq() {
    return caches().bReq;
}

Json GameServer::Achieve() {
    return caches().achieve;
}

std::vector<MorVaneLogin::Trophy>& GameServer::Trophy() {
    return caches().trophy;
}

std::vector<MorVaneLogin::Mail>& GameServer::Mail() {
    return caches().mailCache;
}

std::vector<MorVaneLogin::QnA>& GameServer::QnA() {
    return caches().QnACache;
}

std::vector<MorVaneLogin::ExtraLevel>& GameServer::ExtraLevel() {
    return caches().ExtraLvlCache;
}

DateTime GameServer::ServerTime() {
    const Caches& held = caches();
    if (!held.secondsPassed) return MorvaneConnection::platform().clock.localNow();
    // With a base of 12:00:00 and 90 seconds counted this gives 12:01:30.
    return held.serverTime.addSeconds(static_cast<double>(*held.secondsPassed));
}

void GameServer::resetServerClock(const std::string& time) {
    // The count restarts along with the base; an old count would add seconds that the new server
    // time already includes. A time that does not parse falls back to the local clock.
    if (caches_->secondsPassed) caches_->secondsPassed->release();
    caches_->secondsPassed = std::make_unique<LogTime>(1.0f, 1.0f);
    const auto parsed = DateTime::parse(time, DateTime::kSaveFormat);
    caches_->serverTime = parsed ? *parsed : MorvaneConnection::platform().clock.localNow();
}

bool GameServer::GameCenterReady() {
    return session().gameCenterConnected;
}

void GameServer::AddGameCenterListener(MorVaneProfileCallback cb) {
    // Creates the singleton if needed and replaces an earlier listener. The listener lives in the
    // caches, so Release drops it.
    instance().caches_->iosGameCenterCB = std::move(cb);
}

}  // namespace ovandrel::MorVaneLogin
