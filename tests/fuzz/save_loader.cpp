// A stored save as the game finds it at start: the bytes under "data", loaded into the farm's record and settings.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "security/StringCipher.h"
#include "server/GameServer.h"
#include "state/SaveData.h"

namespace {

using namespace ovandrel;

struct Game : FuzzGame {
    Game() { GameSecurity::StringCipher::useDevice("fuzzed-device", false); }
};

}  // namespace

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
