/*
 * Signs the player in from one button of the title scene and steers what follows. A release
 * prepares the save for the button's LoginType, hides the panel and passes a request with a
 * callback to GameServer. Both callbacks end in answer(), which accepts a success, hands a known
 * refusal back to the player, sends one repeat after another error, and gives up through
 * OfflineStart when the repeat fails too. The newAccount flag and SaveData outlive the press and
 * carry its result on to the boot.
 */
#include "flow/OvandarLogin.h"

#include "base/Random.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "flow/OvandarInit.h"
#include "flow/RecoverPanel.h"
#include "platform/Platform.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "state/SettingData.h"
#include "ui/Button.h"
#include "ui/TextInput.h"
#include "ui/UiSprite.h"
#include "ui/text/Utf8.h"
#include "widgets/Loading.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using MorVaneLogin::OptionalText;
using TextLocalization::Language;

constexpr const char* kClick = "Click";
constexpr const char* kDeviceNotMatched = "Device not matched";
constexpr const char* kWrongPassword = "Incorrect ID/Password";

const std::string& language() {
    return SystemSettings::SettingData::instance().language;
}

}  // namespace

std::string OvandarLogin::generatedName() {
    return kDefaultName + std::to_string(Random::game().range(kFirstNameNumber, kLastNameNumber + 1));
}

void OvandarLogin::setup(LoginType type, GameObject& panel, UiSprite* sprite) {
    type_ = type;
    parentPanel = panel;
    if (sprite) mySprite = *sprite;
}

void OvandarLogin::start() {
    // Only a button whose setup gave no sprite looks for one on its own object; with neither,
    // presses go untinted.
    if (!mySprite)
        if (UiSprite* own = gameObject().getComponent<UiSprite>()) mySprite = *own;
}

void OvandarLogin::onPress(bool pressed) {
    PressedBehaviour(pressed);
}

void OvandarLogin::PressedBehaviour(bool pressed) {
    UiSprite* sprite = mySprite.get();
    if (pressed) {
        if (type_ != LoginType::Normal && sprite) sprite->setColor(Button::kPressedTint);
        return;
    }
    if (type_ != LoginType::Normal && sprite) sprite->setColor(kWhite);
    Audio::instance().play(kClick);
    // Set anew on each release, so Normal or Recover clears what an earlier Register left.
    // RetryLogin leaves it alone, so the repeat keeps the same value.
    newAccount = type_ == LoginType::FB || type_ == LoginType::Google || type_ == LoginType::Register;

    SaveData& save = SaveData::instance();
    switch (type_) {
        case LoginType::Normal:
            if (save.playerName.empty()) save.playerName = kDefaultName;
            break;
        case LoginType::FB:
        case LoginType::Google: save.playerName = generatedName(); break;
        case LoginType::Recover:
            // Leaves before the panel is hidden, so the player can go on typing.
            if (!recoveryReady()) return;
            break;
        case LoginType::Register:
            // Normal and Register both send qlogin with the saved name, so the new name and the
            // record's removal must come before send().
            save.playerName = generatedName();
            Platform::current().preferences.remove(MorVaneLogin::kAccountRecord);
            break;
    }
    if (GameObject* panel = parentPanel.get()) panel->setActive(false);
    Loading::Show();
    send(bound(&OvandarLogin::loginFinished));
}

bool OvandarLogin::recoveryReady() const {
    const RecoverPanel* panel = RecoverPanel::instance();
    // Counts characters, not bytes: eight digits with a password send nothing, nine digits with
    // one do.
    return panel && utf8text::characterCount(utf8text::decode(panel->idText())) >= kIdLength &&
           !panel->passText().empty();
}

std::string OvandarLogin::recoveryText() const {
    const RecoverPanel* panel = RecoverPanel::instance();
    // Id and password go as one string without a separator: 123456789 and abc become 123456789abc.
    return panel ? panel->idText() + panel->passText() : std::string();
}

void OvandarLogin::send(MorVaneLogin::MorVaneProfileCallback callback) {
    switch (type_) {
        case LoginType::Normal:
        case LoginType::Register:
            GameServer::qlogin(SaveData::instance().playerName, language(), std::move(callback));
            break;
        case LoginType::FB: GameServer::loginFB(language(), std::move(callback)); break;
        case LoginType::Google: GameServer::loginGoogle(language(), std::move(callback)); break;
        case LoginType::Recover: GameServer::rlogin(recoveryText(), language(), std::move(callback)); break;
    }
}

void OvandarLogin::loginFinished(OptionalText error, OptionalText message) {
    answer(error, message, false);
}

void OvandarLogin::loginFinishedRetry(OptionalText error, OptionalText message) {
    answer(error, message, true);
}

void OvandarLogin::RetryLogin() {
    Loading::Show();
    send(bound(&OvandarLogin::loginFinishedRetry));
}

void OvandarLogin::answer(const OptionalText& error, const OptionalText& message, bool retried) {
    if (!error) return acceptLogin(message);
    Loading::Hide();
    // Asked on the repeat as well, so a refusal then still reopens the panel instead of going
    // offline.
    if (refusal(*error)) return;
    if (retried)
        OvandarInit::OfflineStart("login:" + *error);
    else
        RetryLogin();
}

bool OvandarLogin::refusal(const std::string& error) {
    // The match is exact: the same words inside a longer message count as an unknown error and
    // lead to the repeat.
    if (error != kDeviceNotMatched && error != kWrongPassword) return false;
    TextEffect::Notice(Language::text(error == kDeviceNotMatched ? "deviceErr" : "passErr"));
    if (GameObject* panel = parentPanel.get()) panel->setActive(true);
    if (error == kDeviceNotMatched)
        if (OvandarInit* boot = OvandarInit::instance()) {
            if (GameObject* quick = boot->normalLogin()) quick->setActive(false);
            if (GameObject* fresh = boot->newAccount()) fresh->setActive(true);
        }
    return true;
}

// OvandarRegister ends here too. The save takes the server's values before StartGame runs,
// replacing a name set at the press; a missing message goes on as an empty text.
void OvandarLogin::acceptLogin(const OptionalText& message) {
    const MorVaneLogin::PlayerInfo player = GameServer::playerInfo();
    SaveData& save = SaveData::instance();
    save.playerName = player.nick;
    save.playerID = player.pid;
    save.fbID = player.fbID;
    save.googleID = player.googleID;
    OvandarInit::StartGame(message.value_or(""));
}

}  // namespace ovandrel
