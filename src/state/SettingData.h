#pragma once

#include <string>

namespace ovandrel::SystemSettings {

/// The player's settings for the whole process: volumes, language, name tags and the cloud save. The save text
/// carries them from one run to the next.
class SettingData {
public:
    static SettingData& instance();

    float musicVolume = 1;
    /// The master volume of every sound but the music.
    float sfxVolume = 1;
    /// Nothing reads it and it is not saved.
    float sensitivity = 1;
    /// "en", "jp" or "zh-tw".
    std::string language = "en";
    /// 1 shows the name tags over the sheep, 0 hides them.
    int nametag = 1;
    /// 1 fetches and merges the cloud copy after login.
    int cloudSave = 1;
};

}  // namespace ovandrel::SystemSettings
