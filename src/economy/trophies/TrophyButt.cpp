/*
 * Fills one trophy row from the server's list and collects its reward. Setup remembers the
 * trophy's name, Collect sends that name, and OnCollect credits a currency reward to the save once
 * the server has agreed. Since a row can show another trophy by the time the reply comes, the
 * credit follows the name in the reply, and the row changes only if it still shows that trophy.
 */
#include "economy/trophies/TrophyButt.h"

#include "base/NumberFormat.h"
#include "economy/trophies/TrophyPanel.h"
#include "engine/GameObject.h"
#include "server/GameServer.h"
#include "state/ItemCost.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"
#include "widgets/Loading.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

constexpr int kCurrencyReward = 0;
// Item rewards are only put into words here; OnCollect adds nothing to the save for them.
constexpr int kItemReward = 1;

// These numbers must stay in step with earnedCurrency, or a row would promise one currency and
// credit another.
const char* currencyKey(int rewardEnum) {
    switch (rewardEnum) {
        case 5: return "tickG";
        case 4: return "tickR";
        case 3: return "tickC";
        case 2: return "gem";
        case 1: return "credit";
        default: return "coin";
    }
}

// Coins stand for any currency the record does not know.
InGameCurrency earnedCurrency(int rewardEnum) {
    // The range is checked before the cast: 3 is cast as it stands, while 0 and 9 both give coin.
    return rewardEnum >= 1 && rewardEnum <= 5 ? static_cast<InGameCurrency>(rewardEnum) : InGameCurrency::coin;
}

// Gives null for an index outside the list; the negative case is tested before the cast to an
// unsigned index.
const MorVaneLogin::Trophy* trophyAt(int index) {
    const auto& trophies = GameServer::Trophy();
    return index >= 0 && index < static_cast<int>(trophies.size()) ? &trophies[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

}  // namespace

std::string TrophyButt::iconOf(const std::string& trophyName) {
    return "Art/Icons/Trophy/" + trophyName + ".svg";
}

std::string TrophyButt::rewardText(int trophyIdx) {
    const MorVaneLogin::Trophy* trophy = trophyAt(trophyIdx);
    if (!trophy) return {};
    const MorVaneLogin::Reward& reward = trophy->reward;
    const std::string amount = NumberFormat::N0(static_cast<std::int64_t>(reward.amount));
    if (reward.rewardType == kItemReward) return Language::text("reward") + Language::text(reward.item) + " x" + amount;
    return Language::text({"reward", currencyKey(reward.rewardEnum)}) + " " + amount;
}

// Connected here and not in Setup, which runs at each recycling and would add another handler
// every time.
void TrophyButt::awake() {
    if (Button* button = collectButton.get()) button->clicked.connect(bound(&TrophyButt::Collect));
}

void TrophyButt::Setup(int trophyIdx) {
    idx = trophyIdx;
    const MorVaneLogin::Trophy* trophy = trophyAt(trophyIdx);
    if (!trophy) return;
    trophyName_ = trophy->TrophyName;
    sprite->setSpriteName(iconOf(trophyName_));
    desLabel->setText(Language::text(trophyName_));
    rewardLabel->setText(rewardText(trophyIdx));
    GameObject& button = collectButton->gameObject();
    // An unreached trophy shows as a black silhouette without a button.
    if (!trophy->achieved()) {
        button.setActive(false);
        sprite->setColor(kBlack);
        return;
    }
    // The row may last have shown an unreached or collected trophy, so visibility, colour and
    // interactability are all set again.
    button.setActive(true);
    sprite->setColor(kWhite);
    if (trophy->collected) {
        showCollected();
        return;
    }
    collectLabel->setText(Language::text("collect"));
    collectButton->setInteractable(true);
}

void TrophyButt::showCollected() {
    collectLabel->setText(Language::text("collected"));
    collectButton->setInteractable(false);
}

void TrophyButt::Collect() {
    Loading::Show();
    GameServer::trophyQuery(trophyName_, bound(&TrophyButt::OnCollect));
}

void TrophyButt::OnCollect(OptionalText error, OptionalText message) {
    Loading::Hide();
    // Cleared before the error test, so a failed request ends the pending alert as well.
    TrophyPanel::alerted = false;
    if (error) return;
    // The row may have been recycled for another trophy while the request was on its way; the reward is the one
    // the server granted, which its reply names.
    const std::string collected = message.value_or(trophyName_);
    for (const MorVaneLogin::Trophy& trophy : GameServer::Trophy()) {
        if (trophy.TrophyName != collected) continue;
        if (trophy.reward.rewardType == kCurrencyReward)
            SaveData::earnCurrency(earnedCurrency(trophy.reward.rewardEnum), trophy.reward.amount);
        break;
    }
    if (collected == trophyName_) showCollected();
}

}  // namespace ovandrel
