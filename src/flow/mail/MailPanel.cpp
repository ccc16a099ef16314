/*
 * Shows one mail and carries out its buttons. `setup` copies the mail's id and reward into the
 * pane, and the buttons act on those copies, not on the list index. Requests go to the server
 * module; collecting is finished in its callback, where the reward is paid out, while deleting
 * blanks the pane and rebuilds the list at once.
 */
#include "flow/mail/MailPanel.h"

#include "engine/GameObject.h"
#include "farm/Sheep.h"
#include "farm/SheepEvents.h"
#include "farm/SheepList.h"
#include "farm/spawner/SheepSpawner.h"
#include "flow/OthersText.h"
#include "flow/mail/MailController.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/OvandarConfig.h"
#include "state/SaveData.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "widgets/ButtonURL.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/Loading.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using MorVaneLogin::MailAction;
using TextLocalization::Language;

// Null for an index outside the list, negative ones included. The pointer leads into the server
// module's own list, so use it at once and don't store it.
const MorVaneLogin::Mail* mailAt(int index) {
    const auto& mails = GameServer::Mail();
    return index >= 0 && index < static_cast<int>(mails.size()) ? &mails[static_cast<std::size_t>(index)] : nullptr;
}

std::string bodyOf(const MorVaneLogin::Mail& mail) {
    return Language::text("sender") + ": " + mail.sender + "\n" + Language::text("subject") + ": " + mail.subject +
           "\n" + Language::text("date") + ": " + OthersText::first(mail.date, MailPanel::kDateLength) + "\n\n" +
           mail.message;
}

}  // namespace

void MailPanel::awake() {
    if (Button* button = collectButton.get()) button->clicked.connect(bound(&MailPanel::collectReward));
    if (Button* button = delButton.get()) button->clicked.connect(bound(&MailPanel::deleteMail));
}

void MailPanel::start() {
    turnBlank();
}

// An index with no mail leaves the pane as it was. A mail not yet read is reported to the server
// as read when it is opened.
void MailPanel::setup(int index) {
    const MorVaneLogin::Mail* mail = mailAt(index);
    if (!mail) return;
    mailID = mail->mid;
    if (!mail->isRead) GameServer::updateMail(mailID, MailAction::SetRead, bound(&MailPanel::OnMailUpdated));
    // The guard against a second collect belongs to one mail, so each newly opened mail starts
    // with it down.
    collecting = false;
    if (Label* body = mailbodyLabel.get()) body->setText(bodyOf(*mail));
    if (GameObject* well = bodyWell.get()) well->setActive(true);
    if (ScrollView* scroll = bodyScroll.get()) scroll->resetPosition();
    // A negative reward type means that the mail has no attachment. Only then can the link button
    // show, and only if there is an address; a mail with a reward never shows its link.
    if (mail->reward.rewardType < 0) {
        attachment->setActive(false);
        urlButton->URL = mail->url;
        urlButton->gameObject().setActive(!mail->url.empty());
    } else {
        urlButton->gameObject().setActive(false);
        showAttachment(*mail);
    }
    delButton->gameObject().setActive(true);
}

// Fills `reward` before the label is written, because the label's text comes from it and
// `collectReward` later copies it.
void MailPanel::showAttachment(const MorVaneLogin::Mail& mail) {
    reward = ClientReward(static_cast<ClientReward::RewardType>(mail.reward.rewardType), mail.reward.rewardEnum,
                          mail.reward.amount);
    reward.rewardString = mail.reward.item;
    attachmentLabel->setText(Language::text("attach") + ":\n" + reward.describe());
    if (mail.isCollected) {
        showCollected();
    } else {
        collectButton->setInteractable(true);
        collectLabel->setText(Language::text("collect"));
    }
    attachment->setActive(true);
}

void MailPanel::showCollected() {
    collectButton->setInteractable(false);
    collectLabel->setText(Language::text("collected"));
}

void MailPanel::turnBlank() {
    if (GameObject* box = attachment.get()) box->setActive(false);
    if (ButtonURL* link = urlButton.get()) link->gameObject().setActive(false);
    if (Label* body = mailbodyLabel.get()) body->setText(" ");
    if (GameObject* well = bodyWell.get()) well->setActive(false);
    if (Button* button = delButton.get()) button->gameObject().setActive(false);
}

void MailPanel::deleteMail() {
    ConfirmationWindow::Create(Language::text("confirmDel"), bound(&MailPanel::OnConfirmDelete));
}

// Declining changes nothing. `mailID` is still that of the deleted mail after the pane goes blank,
// as `turnBlank` only hides things.
void MailPanel::OnConfirmDelete(bool result) {
    if (!result) return;
    GameServer::updateMail(mailID, MailAction::Delete, bound(&MailPanel::OnMailUpdated));
    turnBlank();
    if (MailController* list = mailController.get()) list->rebuild();
}

void MailPanel::collectReward() {
    // A second tap on the same mail sends no second request.
    if (collecting) return;
    collecting = true;
    collectingMail_ = mailID;
    collectingReward_ = reward;
    Loading::Show();
    GameServer::updateMail(mailID, MailAction::CollectAttachment, bound(&MailPanel::OnRewardCollected));
}

void MailPanel::OnRewardCollected(OptionalText error, OptionalText /*message*/) {
    Loading::Hide();
    if (error) return;
    // The button is repainted only if the pane still shows the collected mail; the reward below is
    // paid out either way.
    if (collectingMail_ == mailID) showCollected();
    switch (collectingReward_.type) {
        case ClientReward::RewardType::currency: collectingReward_.collect(); break;
        case ClientReward::RewardType::pet: welcomeLamb(); break;
        // An item reward needs no step here, unlike currency and pets.
        case ClientReward::RewardType::item: break;
    }
}

// Relies on the server module's last pet being the one this reward gave, so call it only from the
// answer to a collect request. The pet's type selects the config entry whose "child" names the
// lamb to spawn.
void MailPanel::welcomeLamb() {
    const MorVaneLogin::Pet pet = GameServer::LastPet();
    const std::string lamb = OvandarConfig::SheepCfg()[pet.type]["child"].asString();
    if (Sheep* sheep = SheepSpawner::AddSheep(lamb)) {
        SheepList::AddSheep(*sheep, pet.id);
        SheepEvents::inspect.emit(*sheep);
    }
    SaveData::save();
}

void MailPanel::OnMailUpdated(OptionalText /*error*/, OptionalText /*message*/) {}

}  // namespace ovandrel
