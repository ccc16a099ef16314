#pragma once

#include <set>

#include "platform/Device.h"

namespace ovandrel {

/// A device whose every answer a test sets, and which remembers the switches it was given.
class ScriptedDevice final : public Device {
public:
    const std::string& id() const override { return deviceId; }
    const std::string& model() const override { return deviceModel; }
    bool isIOS() const override { return iOS; }
    std::string systemLanguage() const override { return language; }
    bool networkReachable() const override { return online; }

    void setScreenSleep(bool allowed) override { screenSleep = allowed; }
    void setImmersive(bool on) override { immersive = on; }

    bool permissionGranted(std::string_view permission) const override {
        return granted.find(std::string(permission)) != granted.end();
    }
    void requestPermissions(const std::vector<std::string>& permissions, Callback<bool> answer) override;

    std::string deviceId = "0123456789abcdef0123456789abcdef";
    std::string deviceModel = "Test machine";
    bool iOS = false;
    std::string language = "en";
    bool online = true;
    bool screenSleep = true;
    bool immersive = false;
    std::set<std::string> granted;
    /// What the player answers when asked; a yes grants every permission asked for.
    bool grantWhenAsked = true;
    int permissionRequests = 0;
};

}  // namespace ovandrel
