// A login reply as the network hands it over, deciphered: parsed as the transport does, then applied to the caches.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzGame.h"
#include "base/Json.h"
#include "server/GameServer.h"

namespace {

using namespace ovandrel;
using MorVaneLogin::GameServer;

struct Game : FuzzGame {
    Game() { GameServer::setGame(BuildSettings::current().gameID); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game* game = new Game;
    const std::optional<Json> reply = Json::tryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!reply || !reply->isObject()) return 0;
    GameServer::instance().applyLogin(*reply, [](MorVaneLogin::OptionalText, MorVaneLogin::OptionalText) {});
    // What the reply set going is dropped with the caches, as at a logout.
    GameServer::Release();
    game->engine.runFrame(0);
    return 0;
}
