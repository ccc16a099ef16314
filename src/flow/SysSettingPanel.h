#pragma once

#include <array>
#include <string>

#include "base/Color.h"
#include "base/Handle.h"
#include "engine/Component.h"
#include "server/ProfileCallback.h"

namespace ovandrel {

class ProgressBar;
class UiSprite;

/// The settings panel: the sliders preview the volumes as they move, the language and name-tag buttons only mark a
/// choice, and nothing is kept until the player confirms. Closing the panel without confirming drops the choices.
class SysSettingPanel : public Component {
public:
    static constexpr Color kChosen{1, 1, 1, 1};
    static constexpr Color kNotChosen{0.6f, 0.6f, 0.6f, 1};

    /// Index 0 "zh-tw", 1 "jp", 2 "en".
    static constexpr std::array<const char*, 3> kLanguages{"zh-tw", "jp", "en"};

    void setParts(ProgressBar& sound, ProgressBar& music, const std::array<UiSprite*, 3>& languages,
                  const std::array<UiSprite*, 2>& nametags);

    void chooseLanguage(std::string lang);
    void setNametag(int on);
    void applyMusic();
    void applySettings();

    const std::string& language() const { return language_; }
    int nametag() const { return nametag_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void OnLanguageLoaded(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);

    Handle<ProgressBar> soundBar_;
    Handle<ProgressBar> musicBar_;
    std::array<Handle<UiSprite>, 3> langButtons_;
    std::array<Handle<UiSprite>, 2> nametagButtons_;
    std::string language_;
    int nametag_ = 0;
    // The slider values last heard, so that a move of either is previewed once.
    float heardSound_ = -1;
    float heardMusic_ = -1;
};

}  // namespace ovandrel
