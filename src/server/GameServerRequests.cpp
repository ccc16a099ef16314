#include <fmt/format.h>

#include "base/Log.h"
#include "server/GameServer.h"
#include "server/GameServerState.h"
#include "server/NetworkManager.h"

namespace ovandrel::MorVaneLogin {

using MorvaneConnection::NetworkManager;
using MorvaneConnection::TcpForm;

bool GameServer::refused(std::string_view method, bool needsSession, const MorVaneProfileCallback& callback) {
    if (!session().gameID) {
        callback(fmt::format("{} : Game ID not set", method), std::nullopt);
        return true;
    }
    if (needsSession && !session().accessToken) {
        callback(fmt::format("{} : No access token", method), std::nullopt);
        return true;
    }
    return false;
}

TcpForm GameServer::sessionForm() {
    TcpForm form;
    form.AddField("game", session().gameID.value_or(""));
    form.AddField("accessToken", session().accessToken.value_or(""));
    return form;
}

void GameServer::send(std::string url, TcpForm form, MorVaneProfileCallback callback, Effect effect,
                      std::function<void(GameServer&)> afterCallback) {
    auto handle = [this, callback = std::move(callback), effect = std::move(effect),
                   afterCallback = std::move(afterCallback)](const Json& reply) {
        if (reply.contains("error")) return callback(reply["error"].asString(), std::nullopt);
        OptionalText message;
        try {
            if (effect) message = effect(*this, reply);
        } catch (const std::exception& fault) {
            logs::warning("a reply could not be applied: {}", fault.what());
            return callback(NetworkManager::TIMEOUT()["error"].asString(), std::nullopt);
        }
        callback(std::nullopt, std::move(message));
        if (afterCallback) afterCallback(*this);
    };
    // A reply that comes after the singleton was released reaches nobody.
    NetworkManager::instance().Query(std::move(url), std::move(form), bindTo(*this, std::move(handle)));
}

}  // namespace ovandrel::MorVaneLogin
