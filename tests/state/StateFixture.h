#pragma once

#include "base/BuildSettings.h"
#include "engine/EngineFixture.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "security/StringCipher.h"
#include "server/ServerPlatform.h"

namespace ovandrel {

/// A running engine with the system's services in their scripted forms (preferences in memory, a device clock that
/// moves only when told) and the build's shared settings for the ciphers. Before a login the server's clock is the
/// device's local time.
class StateFixture : public EngineFixture {
protected:
    StateFixture() {
        BuildSettings::install(BuildSettings::load(OVANDREL_RESOURCES "/Config/settings.json"));
        services.device.deviceId = "device-under-test";
        GameSecurity::StringCipher::useDevice(services.device.deviceId, false);
        MorvaneConnection::usePlatform(platform);
    }

    ScriptedPlatform services;
    Platform platform = services.platform();
    ScriptedPreferences& preferences = services.preferences;
    ScriptedClock& clock = services.clock;
};

}  // namespace ovandrel
