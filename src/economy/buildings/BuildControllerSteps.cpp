// The steps that change a plot: land, new buildings, upgrades, demolition, cancellation, the speed-up and the
// completion that applies a finished step to the farm.
#include <charconv>

#include "economy/buildings/BuildController.h"
#include "economy/buildings/BuildTable.h"
#include "farm/Feed.h"
#include "farm/Sheep.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "state/TutorialSteps.h"
#include "widgets/Loading.h"
#include "widgets/OpenPanelButton.h"
#include "widgets/TextEffect.h"

namespace ovandrel {

using TextLocalization::Language;
namespace {

using MorVaneLogin::BuildAction;
using MorVaneLogin::BuildQuery;
using MorVaneLogin::GameServer;

constexpr int kHomePlot = 0;

// A refund the server names in a text that is not a whole number gives nothing back.
int refundOf(const std::optional<std::string>& message) {
    if (!message) return 0;
    int amount = 0;
    const char* end = message->data() + message->size();
    // The whole text must be the number: "120" gives 120, while "120x" stops early and gives 0, as
    // do an empty text and a number too large for an int.
    const auto [stop, fault] = std::from_chars(message->data(), end, amount);
    return fault == std::errc() && stop == end ? amount : 0;
}

}  // namespace

// Land.

void BuildController::OnBuyLand(bool answer) {
    if (!answer) return;
    const Building* one = plot(lastOpen);
    // Reads the price stored on the plot, which the window showed, so the player is charged what
    // was agreed to.
    const ItemCost price = one ? one->upgradeCost : landCost(GetBuildType(lastOpen));
    if (!SaveData::canAfford(price)) {
        refuseCost(price);
        return;
    }
    // The reply arrives after this method has returned, so the price is kept in a member until the
    // server accepts.
    pendingCost_ = price;
    Loading::Show();
    // Buying land takes two requests: this one turns the plot into empty land, and landEmptStart
    // then completes the step at once, so no construction time is waited out.
    GameServer::buildQuery({BuildAction::upgrade, bID(lastOpen), BuildTable::kEmptyLand, 0},
                           bound(&BuildController::landEmptStart));
}

void BuildController::landEmptStart(OptionalText error, OptionalText) {
    if (error) {
        Loading::Hide();
        return;
    }
    // The loading screen stays up here on purpose, because a second request follows;
    // landEmptComplete takes it down whether or not that one succeeds.
    SaveData::pay(pendingCost_);
    GameServer::buildQuery({BuildAction::complete, bID(lastOpen), 0}, bound(&BuildController::landEmptComplete));
}

void BuildController::landEmptComplete(OptionalText error, OptionalText) {
    Loading::Hide();
    if (error) return;
    if (Building* one = plot(lastOpen)) one->showMarker(Building::Marker::none);
    UpdateBuilding(lastOpen);
    TextEffect::QueueRed(Language::text("landBought"));
}

// Starting a step.

void BuildController::BuyBuilding(const std::string& type) {
    // The price comes from the catalogue row, not from the plot: UpdateBuilding sets no price on
    // empty land, so the plot's object may still hold what the land cost.
    pendingCost_ = BuildTable::costAt(BuildTable::catalogueStep(type));
    Loading::Show();
    GameServer::buildQuery({BuildAction::upgrade, bID(lastOpen), type, 0}, bound(&BuildController::onBuildingBought));
}

void BuildController::onBuildingBought(OptionalText error, OptionalText) {
    Loading::Hide();
    if (error) return;
    SaveData::pay(pendingCost_);
    startedStep();
}

void BuildController::UpgradeBuilding() {
    const Building* one = plot(lastOpen);
    const ItemCost price = one ? one->upgradeCost : UpgradeCost();
    // Money is checked before requirements, so a player who lacks both is told about the price.
    // Neither refusal sends a request or touches pendingCost_.
    if (!SaveData::canAfford(price)) {
        refuseCost(price);
        return;
    }
    if (!CanUpgrade()) {
        refuse("reqNotMet");
        return;
    }
    pendingCost_ = price;
    Loading::Show();
    // Sends the type the plot already has, which sets an upgrade apart from a purchase, where the
    // new type is sent.
    GameServer::buildQuery({BuildAction::upgrade, bID(lastOpen), GetBuildType(lastOpen), 0},
                           bound(&BuildController::onUpgradeBought));
}

void BuildController::onUpgradeBought(OptionalText error, OptionalText) {
    Loading::Hide();
    if (error) return;
    SaveData::pay(pendingCost_);
    startedStep();
}

void BuildController::DestroyBuilding() {
    Loading::Show();
    // Demolition has no price, so pendingCost_ is left alone and the reply handler pays nothing;
    // otherwise it begins like any other step.
    GameServer::buildQuery(BuildQuery(BuildAction::destroy, bID(lastOpen), 0), bound(&BuildController::onDestroyStart));
}

void BuildController::onDestroyStart(OptionalText error, OptionalText) {
    Loading::Hide();
    if (error) return;
    startedStep();
}

// The shared end of buying, upgrading and demolishing, reached only after the server has accepted.
// It acts on lastOpen, so the plot refreshed is the one opened last when the reply arrives.
void BuildController::startedStep() {
    OpenPanelButton::Open(nullptr);
    UpdateBuilding(lastOpen);
}

// Ending a step early.

void BuildController::CancelOperation() {
    Loading::Show();
    GameServer::buildQuery(BuildQuery(BuildAction::cancel, bID(lastOpen), 0),
                           bound(&BuildController::OnCancelOperation));
}

void BuildController::OnCancelOperation(OptionalText error, OptionalText message) {
    Loading::Hide();
    if (error) return;
    const int refund = refundOf(message);
    // A refund is always in coins. A missing or unreadable amount has become 0 by now, and the
    // test also drops a negative one, so a cancellation never takes coins away.
    if (refund > 0) SaveData::earnCurrency(InGameCurrency::coin, refund);
    OpenPanelButton::Open(nullptr);
    if (Building* one = plot(lastOpen)) one->showMarker(Building::Marker::none);
    UpdateBuilding(lastOpen);
}

void BuildController::OnGemSpeedUp(bool answer) {
    if (answer) GemSpeed();
}

void BuildController::GemSpeed() {
    // Priced from the time left now, not from the figure in the window: 1500 seconds are 25
    // minutes, or 2.5 gems, rounded up to 3.
    const int gems = speedUpGems(secondsLeft(LastBuilding()));
    const ItemCost price{InGameCurrency::gem, gems};
    if (!SaveData::canAfford(price)) {
        refuseCost(price);
        return;
    }
    SaveData::pay(price);
    complete(gems);
}

// Completion.

void BuildController::complete(int gems) {
    Loading::Show();
    // Open passes 0 gems for a step whose time has run out, and GemSpeed passes what it charged;
    // both replies end in OnUpgradeComplete.
    GameServer::buildQuery({BuildAction::complete, bID(lastOpen), gems}, bound(&BuildController::OnUpgradeComplete));
}

void BuildController::OnUpgradeComplete(OptionalText error, OptionalText) {
    Loading::Hide();
    if (error) return;
    if (Building* one = plot(lastOpen)) one->showMarker(Building::Marker::none);
    UpdateBuilding(lastOpen);
    SaveData::earnXp(0);
    OpenPanelButton::Open(nullptr);
    // Feed and barn are both recalculated after every completion, whatever the building, so no
    // list of types with an effect has to be kept here.
    refreshEffects();
    unlockPlots();
    TextEffect::QueueRed(Language::text("buildComplete"));
    TutorialSteps::reach(kBuildStage, kBuildStage + 1);
}

void BuildController::refreshEffects() {
    Feed::UpdateBonus();
    Sheep::UpdateBarn();
}

void BuildController::unlockPlots() {
    const int before = landUnlocked;
    // The new count must be stored before the loop, or UpdateBuilding would still treat the new
    // plots as locked. Going from 4 to 6 refreshes plots 4 and 5; an unchanged count refreshes
    // none.
    landUnlocked = BuildTable::unlockedPlots(GetBuildRank(kHomePlot));
    for (int id = before; id < landUnlocked; ++id) UpdateBuilding(id);
}

}  // namespace ovandrel
