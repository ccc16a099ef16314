#include "economy/shops/BuySheepButton.h"

#include <utility>

#include "base/Log.h"
#include "engine/GameObject.h"
#include "farm/Sheep.h"
#include "farm/SheepEvents.h"
#include "farm/SheepList.h"
#include "farm/spawner/SheepSpawner.h"
#include "server/GameServer.h"
#include "server/ReplyFields.h"
#include "state/Language.h"
#include "state/OvandarConfig.h"
#include "state/SaveData.h"
#include "state/TutorialSteps.h"
#include "ui/Label.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/Loading.h"
#include "widgets/TextEffect.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using MorVaneLogin::OptionalText;
using TextLocalization::Language;

constexpr int kDefaultPool = 1;
constexpr int kExtraAlways = 11;
// The farm characters' extra ids.
constexpr std::array<std::pair<std::string_view, int>, 3> kCharacterExtras{
    {{"CHAR_ALEX", 6}, {"CHAR_ED", 7}, {"CHAR_CH", 8}}};
// The gem offer's pools beyond the first, each opened by a pot and a tree that stand together on the farm.
struct PoolPair {
    std::string_view pot;
    std::string_view tree;
    int pool;
};
constexpr std::array<PoolPair, 2> kPoolPairs{{{"POT02", "TREE03", 2}, {"POT03", "TREE04", 3}}};

// The stages of the tutorial that showing the cheap offer and drawing a lamb move on.
constexpr int kShopLesson = 3;
constexpr int kDrawLesson = 4;
constexpr std::array<std::pair<int, int>, 3> kDrawSteps{{{0, 1}, {4, 5}, {8, 9}}};

bool activePair(const PoolPair& pair) {
    const SaveData& save = SaveData::instance();
    return save.activePot == pair.pot && save.activeTree == pair.tree;
}

}  // namespace

void BuySheepButton::onEnable() {
    checkTicket();
    if (type == BuySheepEnum::gem) {
        for (std::size_t i = 0; i < kPoolPairs.size(); ++i) {
            if (GameObject* marker = extra[i].get()) marker->setActive(activePair(kPoolPairs[i]));
        }
    }
    if (type == BuySheepEnum::coin400) TutorialSteps::reach(kShopLesson, kDrawLesson);
}

void BuySheepButton::checkTicket() {
    Label* caption = myLabel.get();
    if (type == BuySheepEnum::coin5k) {
        useTicket_ = false;
        if (caption) caption->setText(Language::text("buy"));
        return;
    }
    const bool coin = type == BuySheepEnum::coin400;
    const SaveData& save = SaveData::instance();
    const int tickets = coin ? save.ticketC : save.ticketG;
    useTicket_ = tickets >= 1;
    if (caption) caption->setText(Language::text(useTicket_ ? "useTicket" : "buy"));
    if (Label* line = couponCount.get()) {
        // A full-width colon, as the ticket line is written in every language.
        line->setText(useTicket_ ? Language::text(coin ? "tickC" : "tickG") + "：" + std::to_string(tickets) : "");
    }
}

ItemCost BuySheepButton::price() const {
    switch (type) {
        case BuySheepEnum::coin400:
            return useTicket_ ? ItemCost(InGameCurrency::tickC, 1) : ItemCost(InGameCurrency::coin, kCheapPrice);
        case BuySheepEnum::coin5k: return {InGameCurrency::coin, kDearPrice};
        case BuySheepEnum::gem:
            return useTicket_ ? ItemCost(InGameCurrency::tickG, 1) : ItemCost(InGameCurrency::gem, kGemPrice);
    }
    return {InGameCurrency::coin, kCheapPrice};
}

int BuySheepButton::pool() const {
    if (type != BuySheepEnum::gem) return kDefaultPool;
    for (const PoolPair& pair : kPoolPairs) {
        if (activePair(pair)) return pair.pool;
    }
    return kDefaultPool;
}

std::vector<int> BuySheepButton::extraIds() {
    std::vector<int> ids{kExtraAlways};
    for (const auto& [character, id] : kCharacterExtras) {
        if (SaveData::instance().activeCharacter == character) ids.push_back(id);
    }
    return ids;
}

void BuySheepButton::released() {
    WidgetSound::play(kClick);
    // Tickets buy a lamb, not room for it.
    if (Sheep::RanchFull()) {
        TextEffect::QueueRed(Language::text("tooManySheep"));
        return;
    }
    if (!useTicket_ && !SaveData::canAfford(price())) {
        TextEffect::QueueRed(Language::text(type == BuySheepEnum::gem ? "cannotAffordGem" : "cannotAfford"));
        return;
    }
    ConfirmationWindow::Create(Language::text("confirmBuySheep"), bound(&BuySheepButton::OnDialogue));
}

void BuySheepButton::OnDialogue(bool yes) {
    if (!yes) return;
    const ItemCost cost = price();
    sent_ = cost;
    // Raised before the request: a refusal that needs no network answers at once.
    Loading::Show();
    GameServer::drawPet(kDrawVersion, MorVaneLogin::ReplyFields::currencyKey(static_cast<int>(cost.currency)),
                        cost.amount, pool(), extraIds(), bound(&BuySheepButton::onPetDrawn));
}

void BuySheepButton::onPetDrawn(OptionalText error, OptionalText /*message*/) {
    Loading::Hide();
    const std::optional<ItemCost> cost = std::exchange(sent_, std::nullopt);
    if (error || !cost) return;
    const MorVaneLogin::Pet pet = GameServer::LastPet();
    const std::string child = OvandarConfig::SheepCfg()[pet.type]["child"].asString();
    // The server has charged for the lamb whether or not it can stand here now; it comes with the next start.
    if (Sheep* lamb = SheepSpawner::AddSheep(child)) {
        SheepList::AddSheep(*lamb, pet.id);
        SheepEvents::inspect.emit(*lamb);
    } else {
        logs::warning("No lamb could be made of breed {}", pet.type);
    }
    SaveData::pay(*cost);
    for (const auto& [from, to] : kDrawSteps) TutorialSteps::reach(from, to);
    if (SheepSpawner::remindPlayer) SheepSpawner::remindPlayer();
    SaveData::save();
    checkTicket();
}

}  // namespace ovandrel
