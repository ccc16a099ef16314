#pragma once

#include "platform/Platform.h"
#include "platform/scripted/ScriptedAds.h"
#include "platform/scripted/ScriptedAlerts.h"
#include "platform/scripted/ScriptedBrowser.h"
#include "platform/scripted/ScriptedClock.h"
#include "platform/scripted/ScriptedDevice.h"
#include "platform/scripted/ScriptedFiles.h"
#include "platform/scripted/ScriptedHttpClient.h"
#include "platform/scripted/ScriptedNotifications.h"
#include "platform/scripted/ScriptedPreferences.h"
#include "platform/scripted/ScriptedSharing.h"
#include "platform/scripted/ScriptedSignIn.h"

namespace ovandrel {

/// Every service in a scripted form, for tests: nothing reaches the disk, the network or the screen, and each form
/// can be driven and looked at through its member here.
struct ScriptedPlatform {
    Platform platform() {
        return {clock, preferences, files, device, http, signIn, sharing, alerts, browser, notifications, ads};
    }

    ScriptedClock clock;
    ScriptedPreferences preferences;
    ScriptedFiles files;
    ScriptedDevice device;
    ScriptedHttpClient http;
    ScriptedSignIn signIn;
    ScriptedSharing sharing;
    ScriptedAlerts alerts;
    ScriptedBrowser browser;
    ScriptedNotifications notifications;
    ScriptedAds ads;
};

}  // namespace ovandrel
