#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"

namespace ovandrel {

/// What the game asks of the machine it runs on: who it is, what it is, and a few switches of the screen.
class Device {
public:
    virtual ~Device() = default;

    /// An identifier of this installation, the same on every run.
    virtual const std::string& id() const = 0;
    /// A short text that names the kind of machine, sent with a login.
    virtual const std::string& model() const = 0;
    virtual bool isIOS() const = 0;
    /// The player's language as a lower-case tag with an optional region, such as "ja", "zh-tw" or "en-gb".
    virtual std::string systemLanguage() const = 0;
    /// Whether any network may be reached; false only when the machine is known to be offline.
    virtual bool networkReachable() const = 0;

    /// Whether the screen may dim and sleep while the game runs.
    virtual void setScreenSleep(bool allowed) = 0;
    /// Full screen without system bars.
    virtual void setImmersive(bool on) = 0;

    /// Whether a runtime permission, named as the system names it, is granted.
    virtual bool permissionGranted(std::string_view permission) const = 0;
    /// Asks the player for permissions; the answer is whether all were granted.
    virtual void requestPermissions(const std::vector<std::string>& permissions, Callback<bool> answer) = 0;
};

}  // namespace ovandrel
