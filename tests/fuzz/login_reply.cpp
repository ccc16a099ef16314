// A login reply as the network hands it over, deciphered: parsed as the transport does, then applied to the caches.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "base/BuildSettings.h"
#include "base/Json.h"
#include "engine/Engine.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "server/GameServer.h"
#include "server/ServerPlatform.h"

namespace {

using namespace ovandrel;
using MorVaneLogin::GameServer;

struct Game {
    Game() {
        BuildSettings::install(BuildSettings::load(OVANDREL_RESOURCES "/Config/settings.json"));
        MorvaneConnection::usePlatform(platform);
        GameServer::setGame(BuildSettings::current().gameID);
    }
    ScriptedPlatform services;
    Platform platform = services.platform();
    Engine engine;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return 0;
}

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
