/*
 * Runs the item tab: a selection is shown with its price and state, and the one buy button either
 * buys it or switches an owned decoration. An empty item id means a farm item, any other id a
 * decoration or extra, and this split decides the price source, the request and the delivery. A
 * purchase goes from confirmBuy through OnDialogue to the server, and the local balance and goods
 * change after a reply without error. The free gem keeps the same order: report first, credit
 * after.
 */
#include "economy/shops/BuyItemTab.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/NumberFormat.h"
#include "economy/shops/BuyItemBut.h"
#include "economy/shops/RewardNotice.h"
#include "engine/GameObject.h"
#include "farm/SnowPlacer.h"
#include "farm/spawner/SheepSpawner.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "widgets/AdsController.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/Loading.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using MorVaneAds::AdsController;
using MorVaneLogin::ExchangeRate;
using MorVaneLogin::GameServer;
using MorVaneLogin::OptionalText;
using TextLocalization::Language;

// Indexed by the distance from food1, so the four foods must stay consecutive and in this order in
// FarmItem.
constexpr std::array<int, 4> kFoodHours{4, 8, 12, 16};
constexpr char kExtra = 'E';

/// The active id of a decoration's kind, by its first letter; none for an extra or an unknown letter.
std::string* activeOf(const std::string& itemID) {
    // Reading front() of an empty string is undefined, so the empty id is turned away first.
    if (itemID.empty()) return nullptr;
    SaveData& save = SaveData::instance();
    switch (itemID.front()) {
        case 'C': return &save.activeCharacter;
        case 'F': return &save.activeFence;
        case 'G': return &save.activeGround;
        case 'P': return &save.activePot;
        case 'S': return &save.activeStatue;
        case 'T': return &save.activeTree;
        default: return nullptr;
    }
}

bool owned(const std::string& itemID) {
    // A list that is not an object counts as owning nothing.
    const Json items = GameServer::ItemList();
    return items.isObject() && items.contains(itemID);
}

}  // namespace

void BuyItemTab::setParts(const Parts& parts) {
    priceLabel = parts.priceLabel;
    itemDescription = parts.itemDescription;
    buyButton = parts.buyButton;
    buttonLabel = parts.buttonLabel;
    gemSprite = parts.gemSprite;
    coinSprite = parts.coinSprite;
}

void BuyItemTab::setOffers(const std::vector<BuyItemBut*>& offers) {
    offers_.clear();
    for (BuyItemBut* offer : offers) offers_.emplace_back(*offer);
}

void BuyItemTab::awake() {
    _instance = *this;
}

void BuyItemTab::onDestroy() {
    // If another tab has taken the slot since, its handle is left in place.
    if (_instance.get() == this) _instance = {};
}

void BuyItemTab::onEnable() {
    Refresh();
}

void BuyItemTab::choose(FarmItem item, std::string itemID) {
    chosenItem = item;
    chosenItemID = std::move(itemID);
    Refresh();
}

// Counts places from food1: food3 is two places on and gives 12 hours, while doll lies before
// food1, comes out negative and gives 0.
int BuyItemTab::foodHours(FarmItem item) {
    const int food = static_cast<int>(item) - static_cast<int>(FarmItem::food1);
    return food >= 0 && food < static_cast<int>(kFoodHours.size()) ? kFoodHours[static_cast<std::size_t>(food)] : 0;
}

bool BuyItemTab::applicable(const std::string& itemID) {
    return activeOf(itemID) != nullptr;
}

ExchangeRate BuyItemTab::GetRate() const {
    const auto& rates = GameServer::ExchangeRate();
    const auto row =
        std::find_if(rates.begin(), rates.end(), [this](const auto& each) { return each.to == chosenItemID; });
    return row == rates.end() ? ExchangeRate{} : *row;
}

ItemCost BuyItemTab::priceOf(const ExchangeRate& rate) {
    // Any currency other than "gem" is treated as coins.
    return {rate.from == "gem" ? InGameCurrency::gem : InGameCurrency::coin, rate.pay};
}

void BuyItemTab::Refresh() {
    auto show = [this](bool gem, bool coin, const std::string& price) {
        if (GameObject* icon = gemSprite.get()) icon->setActive(gem);
        if (GameObject* icon = coinSprite.get()) icon->setActive(coin);
        if (Label* label = priceLabel.get()) label->setText(price);
    };
    auto button = [this](bool enabled, const char* caption) {
        if (Button* buy = buyButton.get()) buy->setInteractable(enabled);
        if (Label* label = buttonLabel.get()) label->setText(Language::text(caption));
    };
    Label* description = itemDescription.get();
    for (const Handle<BuyItemBut>& offer : offers_) {
        if (BuyItemBut* each = offer.get()) each->markSelected(each->offers(chosenItem, chosenItemID));
    }

    if (chosenItemID.empty()) {
        // The enum value indexes both tables, so FarmItem, prices and des must keep the same
        // order; vaccine is 1 and costs 1000 coins.
        const std::size_t item = static_cast<std::size_t>(chosenItem);
        show(false, true, NumberFormat::N0(std::int64_t{prices[item]}));
        if (description) description->setText(Language::text(des[item]));
        const bool has = SaveData::HasItem(chosenItem);
        // Disabling the button here is what keeps a farm item already held from being bought
        // again.
        button(!has, has ? "owned" : "buy");
        return;
    }
    if (description) description->setText(Language::text(chosenItemID));
    if (Button* buy = buyButton.get()) buy->setInteractable(true);
    if (owned(chosenItemID)) {
        show(false, false, "");
        // Extras have no active slot, so an owned one leaves nothing to press; the other kinds
        // switch between apply and cancel.
        if (chosenItemID.front() == kExtra) {
            button(false, "owned");
        } else if (const std::string* active = activeOf(chosenItemID)) {
            button(true, *active == chosenItemID ? "cancel" : "apply");
        }
        return;
    }
    const ItemCost price = priceOf(GetRate());
    show(price.currency == InGameCurrency::gem, price.currency == InGameCurrency::coin,
         NumberFormat::N0(std::int64_t{price.amount}));
    button(true, "buy");
}

void BuyItemTab::confirmBuy() {
    // Ownership is checked first, so an owned decoration is switched and the method returns before
    // a price is looked up.
    if (!chosenItemID.empty() && owned(chosenItemID)) {
        applyDecoration(chosenItemID);
        Refresh();
        return;
    }
    // The price is kept in the static cost, so that OnDialogue charges the amount the window was
    // given.
    cost = chosenItemID.empty() ? ItemCost(InGameCurrency::coin, prices[static_cast<std::size_t>(chosenItem)])
                                : priceOf(GetRate());
    if (!SaveData::canAfford(cost)) {
        TextEffect::QueueRed(Language::text(cost.currency == InGameCurrency::gem ? "cannotAffordGem" : "cannotAfford"));
        return;
    }
    ConfirmationWindow::Create(Language::text("confirmBuy"), cost, bound(&BuyItemTab::OnDialogue));
}

void BuyItemTab::OnDialogue(bool yes) {
    if (!yes) return;
    // The reply handler captures this copy, so a later tap on another offer cannot change what the
    // reply pays for and delivers.
    Purchase purchase{chosenItem, chosenItemID, cost};
    auto answered = [purchase](OptionalText error, OptionalText) { OnTransactionCompleted(purchase, error); };
    Loading::Show();
    if (purchase.itemID.empty()) {
        GameServer::statsQuery({MorVaneLogin::StatsAction::spend, "coin", purchase.cost.amount}, answered);
    } else {
        // The server charges a decoration itself.
        GameServer::itemQuery({MorVaneLogin::ItemAction::buy, purchase.itemID, 1}, answered);
    }
}

void BuyItemTab::OnTransactionCompleted(const Purchase& purchase, OptionalText error) {
    // Hidden before the error check, so a failed purchase does not leave the loading screen up.
    Loading::Hide();
    if (error) return;
    // For a decoration this mirrors the server's own charge in the local balance.
    SaveData::pay(purchase.cost);
    if (purchase.itemID.empty()) {
        SaveData::AddItem(purchase.item);
        grant(purchase.item);
    } else if (applicable(purchase.itemID)) {
        // An extra skips this step: it is paid for and saved, with nothing put on the farm.
        applyDecoration(purchase.itemID);
    }
    // The tab may be gone by the time the reply comes, so it is looked up again. Saving comes last
    // to include the payment and what was granted.
    if (BuyItemTab* tab = instance()) tab->Refresh();
    SaveData::save();
}

// Makes the bought item appear: some by name through AddItem, others by switching on an object
// from the spawner, which may be null. Foods also set foodExpire from the server's time, so food2
// lasts 8 hours from the moment of the reply.
void BuyItemTab::grant(FarmItem item) {
    auto show = [](GameObject* shown) {
        if (shown) shown->setActive(true);
    };
    switch (item) {
        case FarmItem::doll: SheepSpawner::AddItem("doll"); break;
        case FarmItem::vaccine: show(SheepSpawner::Vaccine()); break;
        case FarmItem::sunny: show(SheepSpawner::SunnyDoll()); break;
        case FarmItem::cleaner: SheepSpawner::AddItem("cleaner"); break;
        case FarmItem::dog: SheepSpawner::AddItem("dog"); break;
        case FarmItem::saving: show(SheepSpawner::SavingPlan()); break;
        case FarmItem::food1:
        case FarmItem::food2:
        case FarmItem::food3:
        case FarmItem::food4:
            // A new plan replaces what was left of the last.
            SaveData::instance().foodExpire = GameServer::ServerTime().addHours(foodHours(item));
            SheepSpawner::AddItem("food");
            if (SheepSpawner::remindPlayer) SheepSpawner::remindPlayer();
            break;
    }
}

// The farm's dresser puts the decoration in place of its kind's, or takes it off when it is the one in place, and
// keeps the choice.
void BuyItemTab::applyDecoration(const std::string& itemID) {
    SnowPlacer* dresser = SnowPlacer::instance();
    // An empty id is not applicable, so front() below has a letter to read.
    if (!dresser || !applicable(itemID)) return;
    switch (itemID.front()) {
        case 'C': dresser->SetCharacter(itemID, true); break;
        case 'F': dresser->SetFence(itemID, true); break;
        case 'G': dresser->SetGround(itemID, true); break;
        case 'P': dresser->SetPot(itemID, true); break;
        case 'S': dresser->SetStatue(itemID, true); break;
        case 'T': dresser->SetTree(itemID, true); break;
        default: break;
    }
}

void BuyItemTab::WatchToGetFreeGem() {
    // Nothing is credited here; the gem is asked for in OnFreeGemReceive.
    AdsController::ShowRewardedAd(AdsController::kFreeGem);
}

void BuyItemTab::OnFreeGemReceive() {
    GameServer::statsQuery({MorVaneLogin::StatsAction::earn, "gem", kFreeGems}, &BuyItemTab::OnFreeGemEarned);
}

// On an error the local balance stays as it was and no notice appears; otherwise both use
// kFreeGems, the amount that was reported.
void BuyItemTab::OnFreeGemEarned(OptionalText error, OptionalText) {
    if (error) {
        logs::debug("[Error] AdRewardReceive => statsQuery fail: {}", *error);
        return;
    }
    SaveData::earnCurrency(InGameCurrency::gem, kFreeGems);
    TextEffect::Notice(RewardNotice::freeGem(kFreeGems));
}

}  // namespace ovandrel
