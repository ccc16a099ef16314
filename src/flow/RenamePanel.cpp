/*
 * Takes a nick change from the question to the saved name: Rename asks, OnConfirm sends the typed
 * text to the server, and OnNickChange stores the name that the reply carries. The local name
 * changes only after a reply without an error, so a refused nick leaves the save as it was.
 */
#include "flow/RenamePanel.h"

#include "engine/GameObject.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/TextInput.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/Loading.h"

namespace ovandrel {

void RenamePanel::setInput(TextInput& input) {
    nameInput = input;
}

void RenamePanel::onEnable() {
    if (TextInput* input = nameInput.get()) input->setText(SaveData::instance().playerName);
}

void RenamePanel::Rename() {
    ConfirmationWindow::Create(TextLocalization::Language::text("confirmNick"), bound(&RenamePanel::OnConfirm));
}

void RenamePanel::OnConfirm(bool confirm) {
    const TextInput* input = nameInput.get();
    // A no and a lost input field end alike: the panel closes and no request goes out.
    if (!confirm || !input) {
        gameObject().setActive(false);
        return;
    }
    Loading::Show();
    MorVaneLogin::GameServer::changeNick(input->text(), bound(&RenamePanel::OnNickChange));
}

void RenamePanel::OnNickChange(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message) {
    Loading::Hide();
    if (!error && message) {
        // The name is taken from the reply, not from the input field.
        SaveData::instance().playerName = *message;
        SaveData::updateHUD.emit();
        // The save's name is the one that the next login's cloud copy brings back.
        SaveData::save();
    }
    gameObject().setActive(false);
}

}  // namespace ovandrel
