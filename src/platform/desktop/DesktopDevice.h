#pragma once

#include "platform/Device.h"
#include "platform/Files.h"

namespace ovandrel {

/// A desktop computer. Its identifier is made at random on the first run and kept in the data folder; it has no
/// runtime permissions to ask for, and the screen switches are the window's business.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(Files& files);

    const std::string& id() const override { return id_; }
    const std::string& model() const override { return model_; }
    bool isIOS() const override { return false; }
    std::string systemLanguage() const override;
    bool networkReachable() const override { return true; }

    void setScreenSleep(bool) override {}
    void setImmersive(bool) override {}

    bool permissionGranted(std::string_view) const override { return true; }
    void requestPermissions(const std::vector<std::string>&, Callback<bool> answer) override { answer(true); }

    /// The language tag of a locale name such as "zh_TW.UTF-8"; "en" for "C" and "POSIX".
    static std::string languageOfLocale(std::string_view locale);

private:
    std::string id_;
    std::string model_;
};

}  // namespace ovandrel
