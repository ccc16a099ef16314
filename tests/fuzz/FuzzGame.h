#pragma once

#include <cstdlib>

#include "base/BuildSettings.h"
#include "engine/Engine.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "server/ServerPlatform.h"

namespace ovandrel {

/// One engine and one set of scripted services for the whole run of a fuzz program, as the game has, on the game's
/// own settings.
struct FuzzGame {
    FuzzGame() {
        BuildSettings::install(BuildSettings::load(OVANDREL_RESOURCES "/Config/settings.json"));
        MorvaneConnection::usePlatform(platform);
    }
    ScriptedPlatform services;
    Platform platform = services.platform();
    Engine engine;
};

}  // namespace ovandrel

// Each fuzz program that plays the game includes this once: its engine runs with no window and no sound device.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return 0;
}
