#pragma once

#include "base/BuildSettings.h"
#include "engine/EngineFixture.h"
#include "platform/scripted/ScriptedClock.h"
#include "platform/scripted/ScriptedPreferences.h"
#include "security/StringCipher.h"
#include "state/StateServices.h"

namespace ovandrel {

/// A running engine with the game state's services: preferences in memory, a device clock that moves only when
/// told, and the build's shared settings for the ciphers.
class StateFixture : public EngineFixture {
protected:
    StateFixture() {
        BuildSettings::install(BuildSettings::load(OVANDREL_RESOURCES "/Config/settings.json"));
        GameSecurity::StringCipher::useDevice("device-under-test", false);
        StateServices::use(preferences, clock);
    }

    ScriptedPreferences preferences;
    ScriptedClock clock;
};

}  // namespace ovandrel
