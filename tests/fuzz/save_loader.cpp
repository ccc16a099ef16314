// A stored save as the game finds it at start: the bytes under "data", loaded into the farm's record and settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/BuildSettings.h"
#include "engine/Engine.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "security/StringCipher.h"
#include "server/GameServer.h"
#include "server/ServerPlatform.h"
#include "state/SaveData.h"

namespace {

using namespace ovandrel;

// One engine and one set of scripted services for the whole run, as the game has.
struct Game {
    Game() {
        BuildSettings::install(BuildSettings::load(OVANDREL_RESOURCES "/Config/settings.json"));
        GameSecurity::StringCipher::useDevice("fuzzed-device", false);
        MorvaneConnection::usePlatform(platform);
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
    ScriptedPreferences& preferences = game->services.preferences;
    preferences.set("data", std::string(reinterpret_cast<const char*>(data), size));
    SaveData::load();
    SaveData::instance().saveText();
    // Each input starts where the game first starts, so that whatever outlives one is a leak.
    for (const char* key : {"data", "backup", MorVaneLogin::kAccountRecord}) preferences.remove(key);
    SaveData::Release();
    // The record's playing-time clock goes at the end of a frame, as in the game.
    game->engine.runFrame(0);
    return 0;
}
