/*
 * Edits the settings on a working copy: onEnable loads the stored values, the buttons change only
 * language_ and nametag_, and update previews the sliders. applySettings writes the choices to
 * SettingData, switches the language and saves; the server's additional texts arrive later in
 * OnLanguageLoaded.
 */
#include "flow/SysSettingPanel.h"

#include "engine/GameObject.h"
#include "flow/FarmController.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/LocalizedLabel.h"
#include "state/SaveData.h"
#include "state/SettingData.h"
#include "state/SoundSettings.h"
#include "ui/ProgressBar.h"
#include "ui/UiSprite.h"
#include "ui/text/FontLibrary.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using SystemSettings::SettingData;
using SystemSettings::SoundSettings;
using TextLocalization::Language;
using TextLocalization::LocalizedLabel;

constexpr std::size_t kEnglish = 2;
constexpr std::size_t kJapanese = 1;
constexpr std::size_t kChinese = 0;

// Gives the button's place in the order of kLanguages. A code other than "en" and "jp" falls to 0,
// so "zh-tw" needs no test of its own.
std::size_t languageIndex(const std::string& lang) {
    if (lang == "en") return kEnglish;
    if (lang == "jp") return kJapanese;
    return kChinese;
}

// Tints the button whose index equals chosen and dims the others; an index outside the array, such
// as -1, dims them all.
template <std::size_t N>
void mark(std::array<Handle<UiSprite>, N>& buttons, int chosen) {
    for (std::size_t i = 0; i < N; ++i) {
        if (UiSprite* button = buttons[i].get())
            button->setColor(static_cast<int>(i) == chosen ? SysSettingPanel::kChosen : SysSettingPanel::kNotChosen);
    }
}

}  // namespace

void SysSettingPanel::setParts(ProgressBar& sound, ProgressBar& music, const std::array<UiSprite*, 3>& languages,
                               const std::array<UiSprite*, 2>& nametags) {
    soundBar_ = sound;
    musicBar_ = music;
    // Each pointer is dereferenced here and below, so no entry of the two arrays may be null.
    for (std::size_t i = 0; i < languages.size(); ++i) langButtons_[i] = *languages[i];
    for (std::size_t i = 0; i < nametags.size(); ++i) nametagButtons_[i] = *nametags[i];
}

void SysSettingPanel::onEnable() {
    const SettingData& settings = SettingData::instance();
    if (soundBar_) soundBar_->setValue(settings.sfxVolume);
    if (musicBar_) musicBar_->setValue(settings.musicVolume);
    // Matched to the values just put on the sliders, so that opening the panel is not taken for a
    // move.
    heardSound_ = settings.sfxVolume;
    heardMusic_ = settings.musicVolume;
    chooseLanguage(settings.language);
    setNametag(settings.nametag);
}

void SysSettingPanel::onDisable() {
    // Called without the preview's values: after a close without confirming, SettingData still
    // holds the old volumes.
    SoundSettings::updateVolume();
}

// The preview follows the sliders as the player moves them.
void SysSettingPanel::update() {
    if (!soundBar_ || !musicBar_) return;
    // An exact comparison works, since applyMusic copies value() itself: a slider moved from 0.5
    // to 0.6 is previewed in one frame and equals the heard value in the next.
    if (soundBar_->value() == heardSound_ && musicBar_->value() == heardMusic_) return;
    applyMusic();
}

void SysSettingPanel::chooseLanguage(std::string lang) {
    // The index is taken before the move below, which leaves lang without a dependable value.
    mark(langButtons_, static_cast<int>(languageIndex(lang)));
    language_ = std::move(lang);
}

// The number is both the setting's value and the index of the button to mark: 1 lights the second
// button and, once applied, shows the name tags.
void SysSettingPanel::setNametag(int on) {
    nametag_ = on;
    mark(nametagButtons_, on);
}

void SysSettingPanel::applyMusic() {
    if (!soundBar_ || !musicBar_) return;
    heardSound_ = soundBar_->value();
    heardMusic_ = musicBar_->value();
    SoundSettings::updateVolume(heardSound_, heardMusic_);
}

void SysSettingPanel::applySettings() {
    SettingData& settings = SettingData::instance();
    if (soundBar_) settings.sfxVolume = soundBar_->value();
    if (musicBar_) settings.musicVolume = musicBar_->value();
    settings.language = language_;
    SoundSettings::updateVolume();

    // The texts from the resources, "Text/jp" for "jp", come first and the server's are added to
    // them, so a failed request still leaves the chosen language in place.
    Language::loadFromResources("Text/" + language_);
    FontLibrary::shared().setLanguage(language_);
    GameServer::SetLang(language_);
    GameServer::getLanguage(bound(&SysSettingPanel::OnLanguageLoaded));

    settings.nametag = nametag_;
    if (FarmController* farm = FarmController::instance()) farm->SetNameTagDisplay(nametag_ == 1);
    SaveData::save();
}

void SysSettingPanel::OnLanguageLoaded(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message) {
    if (!error && message && !message->empty()) Language::appendLanguage(*message);
    // Labels are refreshed whatever the reply was, because applySettings has already replaced the
    // texts.
    transform().root().gameObject().broadcast(&LocalizedLabel::UpdateLocalized);
    Language::changed.emit();
}

}  // namespace ovandrel
