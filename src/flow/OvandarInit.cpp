/*
 * Boots the game: awake settles language, save, texts, font and logo, and start launches the
 * version check, the key request and the sound scene side by side. The key reply decides which
 * login button shows. After login the static StartGame goes on through the live instance, by way
 * of the pass panel for a new account, then the cloud load, to the intro or the farm.
 */
#include "flow/OvandarInit.h"

#include <charconv>

#include "base/BuildInfo.h"
#include "base/BuildSettings.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "flow/OvandarLogin.h"
#include "flow/SceneController.h"
#include "flow/SceneNumbers.h"
#include "platform/Platform.h"
#include "server/GameServer.h"
#include "server/TcpNetwork.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "state/SettingData.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"
#include "ui/text/FontLibrary.h"
#include "widgets/Loading.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using MorVaneLogin::OptionalText;
using SystemSettings::SettingData;
using TextLocalization::Language;

// Positions in logoMat, so the scene must hand over the names in this order.
constexpr std::size_t kJapaneseLogo = 0;
constexpr std::size_t kChineseLogo = 1;

// Returns a reference, so assigning to it changes the setting itself.
std::string& language() {
    return SettingData::instance().language;
}

// The reply of the version page as a whole number; anything else counts as 0.
int versionNumber(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // from_chars takes no plus sign, so one is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text and fit an int: " 42 " gives 42, while "4a" or an
    // overflow gives 0.
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

}  // namespace

// Awake already uses the version label and the logo, so those two must be handed over before it
// runs.
void OvandarInit::setParts(const Parts& parts) {
    versionLB = parts.versionLB;
    idLabel = parts.idLabel;
    logo = parts.logo;
    logoMat = parts.logoMat;
    normalLogin_ = parts.normalLogin;
    newAccount_ = parts.newAccount;
    passPanel = parts.passPanel;
    offlineAlert = parts.offlineAlert;
    oldVerAlert = parts.oldVerAlert;
}

void OvandarInit::awake() {
    _instance = *this;
    engine().time().setScale(1);
    engine().time().setTargetFrameRate(kFrameRate);
    if (Label* version = versionLB.get()) version->setText(std::string("v") + kGameVersion);
    // Comes before the texts, the font and the logo, which all depend on language().
    AutoDecideDefaultLanguage();
    SaveData::load();
    Language::loadFromResources("Text/" + language());
    FontLibrary::shared().setLanguage(language());
    showLogo();
    GameServer::setGame(BuildSettings::current().gameID);
}

void OvandarInit::AutoDecideDefaultLanguage() {
    const std::string system = Platform::current().device.systemLanguage();
    // Keeps the part before the first separator: "ja_JP" gives "ja", and a code without one stays
    // whole because substr accepts npos.
    const std::string_view primary = std::string_view(system).substr(0, system.find_first_of("-_"));
    if (primary == "zh")
        language() = "zh-tw";
    else if (primary == "ja")
        language() = "jp";
    else
        language() = "en";
}

// For English neither branch applies, and the logo keeps the sprite set in the scene.
void OvandarInit::showLogo() {
    UiSprite* sprite = logo.get();
    if (!sprite) return;
    if (language() == "jp")
        sprite->setSpriteName(logoMat[kJapaneseLogo]);
    else if (language() == "zh-tw")
        sprite->setSpriteName(logoMat[kChineseLogo]);
}

void OvandarInit::start() {
    startRoutine(startSequence());
}

void OvandarInit::onDisable() {
    if (_instance.get() == this) _instance = {};
}

Routine OvandarInit::startSequence() {
    // Neither the version check nor the key request is waited for; only the sound scene is, and
    // soundInited_ keeps it from being loaded twice.
    startRoutine(VersionChecker(BuildSettings::current().gameID));
    GameServer::updatePKey(bound(&OvandarInit::pKeyUpdated));
    if (!soundInited_) {
        const auto load = engine().scenes().load(kAudioScene, SceneManager::Mode::additive);
        while (!load->done) co_await nextFrame();
    }
    soundInited_ = true;
}

// VersionChecker hides this parent rather than a button, so a later pKeyUpdated, which switches
// only the buttons, does not bring the group back.
GameObject* OvandarInit::loginChoices() const {
    GameObject* group = normalLogin_.get();
    Transform* parent = group ? group->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

// An error skips only setkey; the login buttons are set either way, by whether an account record
// is stored.
void OvandarInit::pKeyUpdated(OptionalText error, OptionalText /*message*/) {
    if (!error) MorvaneConnection::TcpNetwork::instance().setkey();
    GameObject* quick = normalLogin_.get();
    GameObject* fresh = newAccount_.get();
    const bool hasAccount = Platform::current().preferences.has(MorVaneLogin::kAccountRecord);
    if (Label* id = idLabel.get()) {
        const std::string& pid = SaveData::instance().playerID;
        id->setText(hasAccount && !pid.empty() ? "ID " + pid : std::string());
    }
    if (quick) quick->setActive(hasAccount);
    if (fresh) fresh->setActive(!hasAccount);
}

Routine OvandarInit::VersionChecker(std::string gameID) {
    const BuildSettings::Web& web = BuildSettings::current().web;
    const auto reply = Platform::current().http.post(web.makerBase + web.versionCheckPage, {{"game", gameID}});
    while (!reply->done()) co_await nextFrame();
    // A failed check ends quietly and leaves the login open.
    if (!reply->error().empty()) co_return;
    const int latest = versionNumber(reply->body());
    logs::debug("OvandarInit.VersionChecker : {}", latest);
    // An unreadable reply counts as 0, so with a positive versionCode it raises no alert.
    if (latest <= versionCode) co_return;
    if (GameObject* choices = loginChoices()) choices->setActive(false);
    if (GameObject* alert = oldVerAlert.get()) alert->setActive(true);
}

void OvandarInit::StartGame(std::string languagefile) {
    if (!languagefile.empty()) Language::appendLanguage(languagefile);
    SaveData::UpdateStats(GameServer::playerStats());
    OvandarInit* controller = instance();
    if (!controller) {
        logs::error("OvandarInit.StartGame : no boot scene to go on from");
        return;
    }
    if (OvandarLogin::newAccount) {
        // Cleared at once, so that the pass panel shows for one start only.
        OvandarLogin::newAccount = false;
        controller->startRoutine(controller->showPass());
    } else {
        controller->startRoutine(controller->StartGameC());
    }
}

void OvandarInit::OfflineStart(std::string /*error*/) {
    Loading::Hide();
    if (OvandarInit* controller = instance())
        if (GameObject* alert = controller->offlineAlert.get()) alert->setActive(true);
}

Routine OvandarInit::showPass() {
    Loading::Hide();
    Handle<GameObject> panel = passPanel;
    if (panel) panel->setActive(true);
    // The panel is closed from elsewhere; this routine just watches until it is inactive or gone.
    // With no panel it goes straight on.
    co_await nextFrame();
    while (panel && panel->activeSelf()) co_await nextFrame();
    co_await nextFrame();
    startRoutine(StartGameC());
}

Routine OvandarInit::StartGameC() {
    SaveData::CloudLoad();
    while (SaveData::cloudLoading) co_await nextFrame();
    co_await nextFrame();
    LoadLevel();
}

void OvandarInit::LoadLevel() {
    // Stage 0 means the tutorial has not begun, and the story plays first.
    SceneController::ChangeScene(SaveData::instance().tutorialStage == 0 ? kIntroScene : kFarmScene, true);
}

// Releases the server state, which FarmController::Restart leaves alone, and boots again.
void OvandarInit::Restart() {
    GameServer::Release();
    TextEffect::Release();
    _instance = {};
    engine().scenes().load(kBootScene);
}

void OvandarInit::DownloadNewVersion() {
    const BuildSettings::Web& web = BuildSettings::current().web;
    Platform::current().browser.open(web.makerBase + web.downloadPage);
}

}  // namespace ovandrel
