/*
 * Shows one building type's offer and takes the purchase through its checks. `Refresh` turns
 * `chosenItem` into `BrIDX` and `cost`, which `confirmBuy` and `PayCost` use later, so it must run
 * after each change of `chosenItem`. A yes in the confirmation window passes the type to the plot
 * controller.
 */
#include "economy/buildings/BuyBuildingTab.h"

#include "base/NumberFormat.h"
#include "economy/buildings/BuildController.h"
#include "economy/buildings/BuildTable.h"
#include "economy/buildings/BuyBuildingButt.h"
#include "engine/GameObject.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"
#include "widgets/ConfirmationWindow.h"

namespace ovandrel {

using TextLocalization::Language;

namespace {

// Added to the type to form its description key: "BD02" becomes "BD02des".
constexpr const char* kDescription = "des";

}  // namespace

void BuyBuildingTab::awake() {
    _instance = *this;
}

void BuyBuildingTab::onDestroy() {
    // A tab that has since taken over as the instance is left in place.
    if (_instance.get() == this) _instance = nullptr;
}

void BuyBuildingTab::onEnable() {
    Refresh();
}

int BuyBuildingTab::GetBrIDX(const std::string& type) {
    return BuildTable::catalogueStep(type);
}

void BuyBuildingTab::Refresh() {
    BrIDX = GetBrIDX(chosenItem);
    cost = BuildTable::costAt(BrIDX);
    setText(priceLabel, NumberFormat::N0(static_cast<std::int64_t>(cost.amount)));
    setText(timeLabel, Language::duration(BuildTable::buildSecAt(BrIDX)));
    setText(itemDescription, Language::text(chosenItem + kDescription));
    setText(itemName, chosenItem.empty() ? std::string() : Language::text(chosenItem));
    if (GameObject* coin = coinIcon.get()) coin->setActive(cost.currency != InGameCurrency::gem);
    if (GameObject* gem = gemIcon.get()) gem->setActive(cost.currency == InGameCurrency::gem);

    const BuildController* controller = BuildController::instance();
    if (UiSprite* picture = itemPicture.get()) {
        const std::string file = controller ? controller->buildingPicture(chosenItem, 1) : std::string();
        // With no picture file the sprite is hidden, so the previous type's picture does not
        // linger.
        picture->gameObject().setActive(!file.empty());
        if (!file.empty()) picture->setSpriteName(file);
    }
    for (const Handle<BuyBuildingButt>& each : buttons) {
        if (BuyBuildingButt* button = each.get()) button->setChosen(button->type == chosenItem);
    }
}

void BuyBuildingTab::confirmBuy() {
    // The first failed check decides the message, so a player short of money hears about that
    // before any other obstacle.
    if (!SaveData::canAfford(cost)) {
        BuildController::refuseCost(cost);
        return;
    }
    // Tested ahead of `CanBuild` so that this case gets its own message, not the general
    // "reqNotMet".
    if (BuildTable::oneOnly(chosenItem) && BuildTable::hasPlot(chosenItem)) {
        BuildController::refuse("oneOnly");
        return;
    }
    if (!BuildController::CanBuild(BrIDX)) {
        BuildController::refuse("reqNotMet");
        return;
    }
    ConfirmationWindow::Create(Language::text("confirmBuy"), cost, bound(&BuyBuildingTab::OnDialogue));
}

void BuyBuildingTab::OnDialogue(bool answer) {
    if (!answer) return;
    // Uses the type chosen when the answer arrives; none is stored with the question.
    if (BuildController* controller = BuildController::instance()) controller->BuyBuilding(chosenItem);
}

void BuyBuildingTab::PayCost() {
    SaveData::pay(cost);
}

}  // namespace ovandrel
