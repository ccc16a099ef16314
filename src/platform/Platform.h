#pragma once

#include <optional>

#include "platform/AdNetwork.h"
#include "platform/Alerts.h"
#include "platform/Device.h"
#include "platform/DeviceClock.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/Notifications.h"
#include "platform/Preferences.h"
#include "platform/Sharing.h"
#include "platform/SocialSignIn.h"
#include "platform/WebBrowser.h"

namespace ovandrel {

/// Every service that the game asks of the system it runs on. The game is given one of these; the program builds it
/// from the desktop forms, a test from the scripted ones. TCP connections are made as `TcpSocket`s where needed.
struct Platform {
    DeviceClock& clock;
    Preferences& preferences;
    Files& files;
    Device& device;
    HttpClient& http;
    SocialSignIn& signIn;
    Sharing& sharing;
    Alerts& alerts;
    WebBrowser& browser;
    Notifications& notifications;
    AdNetwork& ads;

    /// The platform that the game runs on. The program installs it at start-up, a test in its fixture; reading it
    /// before then is a fault.
    static Platform& current();
    static bool installed();
    /// Replaces the one in use; `nullopt` removes it, as a test does when it ends.
    static void install(std::optional<Platform> platform);
};

}  // namespace ovandrel
