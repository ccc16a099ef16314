#include "base/BuildSettings.h"
#include "base/Log.h"
#include "engine/Time.h"
#include "security/CipherError.h"
#include "security/RSAEncrypt.h"
#include "security/postData.h"
#include "server/GameServer.h"
#include "server/GameServerState.h"
#include "server/NetworkManager.h"
#include "server/ReplyFields.h"
#include "server/ServerPlatform.h"

namespace ovandrel::MorVaneLogin {
namespace {

constexpr float kPublicKeyWait = 8;
constexpr const char* kTimeOut = "Time out";
constexpr const char* kUnreadableKey = "The server's public key could not be read";

}  // namespace

void GameServer::updatePKey(MorVaneProfileCallback callback) {
    GameServer& server = instance();
    server.startRoutine(server.fetchPublicKey(std::move(callback)));
}

Routine GameServer::fetchPublicKey(MorVaneProfileCallback callback) {
    const BuildSettings::Web& web = BuildSettings::current().web;
    const auto page = MorvaneConnection::platform().http.get(web.gameBase + web.publicKeyPage);
    // Unscaled, so that the page times out even while the game stands still.
    float timer = 0;
    while (!page->done() && timer < kPublicKeyWait) {
        co_await nextFrame();
        timer += time().unscaledDelta();
    }
    if (!page->done()) co_return callback(kTimeOut, std::nullopt);
    if (!page->error().empty()) co_return callback(page->error(), std::nullopt);
    try {
        GameSecurity::RSAEncrypt::init(GameSecurity::postData::Decrypt(page->body()));
    } catch (const GameSecurity::CipherError& fault) {
        logs::warning("the server's public key was refused: {}", fault.what());
        co_return callback(kUnreadableKey, std::nullopt);
    }
    callback(std::nullopt, std::nullopt);
}

void GameServer::getLanguage(MorVaneProfileCallback callback) {
    if (!session().gameID) return callback("MorVaneLogin.PlayerProfile.getLanguage : Game ID not set", std::nullopt);
    MorvaneConnection::TcpForm form;
    form.AddField("game", *session().gameID);
    form.AddField("lang", session().lang.value_or(""));
    instance().send("language", std::move(form), std::move(callback),
                    [](GameServer&, const Json& reply) { return reply["lang"].optString(); });
}

void GameServer::changeNick(std::string nick, MorVaneProfileCallback callback) {
    if (refused("GameServer.changeNick", true, callback)) return;
    MorvaneConnection::TcpForm form;
    form.AddField("game", *session().gameID);
    form.AddField("nick", nick);
    form.AddField("accessToken", *session().accessToken);
    instance().send("rename", std::move(form), std::move(callback), [](GameServer& server, const Json& reply) {
        // The name that the server keeps, not the one sent, is the player's.
        server.caches_->pinfo.nick = ReplyFields::text(reply, "nick");
        return OptionalText(server.caches_->pinfo.nick);
    });
}

void GameServer::LoadServerTime(MorVaneProfileCallback callback) {
    GameServer& server = instance();
    auto handle = [&server, callback = std::move(callback)](const Json& reply) {
        if (reply.contains("error")) return callback(reply["error"].asString(), std::nullopt);
        const std::string time = ReplyFields::text(reply, "time");
        server.resetServerClock(time);
        if (!DateTime::parse(time, DateTime::kSaveFormat)) return callback(kUnreadableServerTime, time);
        callback(std::nullopt, time);
    };
    MorvaneConnection::NetworkManager::instance().Query("serverTime", {}, bindTo(server, std::move(handle)));
}

}  // namespace ovandrel::MorVaneLogin
