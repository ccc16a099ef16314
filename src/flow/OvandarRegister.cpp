/*
 * Turns a typed nick into a login. The button's release and the input's submitted signal both
 * reach onPress(false), which checks the name and the network and then calls qlogin; the reply
 * goes to OvandarLogin::acceptLogin, or to OfflineStart on an error.
 */
#include "flow/OvandarRegister.h"

#include <algorithm>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "flow/OvandarInit.h"
#include "flow/OvandarLogin.h"
#include "platform/Platform.h"
#include "server/GameServer.h"
#include "state/SaveData.h"
#include "state/SettingData.h"
#include "ui/Button.h"
#include "ui/TextInput.h"
#include "ui/UiSprite.h"
#include "widgets/Loading.h"

namespace ovandrel {

void OvandarRegister::setup(TextInput& input, GameObject& panel, UiSprite& sprite) {
    nameInput = input;
    parentPanel = panel;
    mySprite = sprite;
    input.submitted.connect(bound(&OvandarRegister::submitted));
}

std::string OvandarRegister::singleLine(std::string_view text) {
    std::string line;
    // Works byte by byte, so "An\r\nna" becomes "Anna"; in UTF-8 these two values never occur
    // inside a longer character.
    std::copy_if(text.begin(), text.end(), std::back_inserter(line), [](char c) { return c != '\n' && c != '\r'; });
    return line;
}

void OvandarRegister::submitted(const std::string& /*text*/) {
    submit();
}

void OvandarRegister::submit() {
    onPress(false);
}

void OvandarRegister::onPress(bool pressed) {
    UiSprite* sprite = mySprite.get();
    if (sprite) sprite->setColor(pressed ? Button::kPressedTint : kWhite);
    if (pressed) return;
    Audio::instance().play("Click");
    const TextInput* input = nameInput.get();
    // Checked before the panel is hidden, so an empty name leaves it open for typing.
    if (!input || input->text().empty()) return;
    if (GameObject* panel = parentPanel.get()) panel->setActive(false);
    if (!Platform::current().device.networkReachable()) {
        SaveData::instance().playerName = input->text();
        OvandarInit::OfflineStart("no network");
        return;
    }
    Loading::Show();
    MorVaneLogin::GameServer::qlogin(singleLine(input->text()), SystemSettings::SettingData::instance().language,
                                     bound(&OvandarRegister::loginFinished));
}

void OvandarRegister::loginFinished(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message) {
    // There is no repeat here, unlike in OvandarLogin: the first error of whatever kind leads to
    // the offline alert.
    if (error) return OvandarInit::OfflineStart(*error);
    OvandarLogin::acceptLogin(message);
}

}  // namespace ovandrel
