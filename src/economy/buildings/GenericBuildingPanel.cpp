/*
 * Fills the panel from the plot opened last and routes its buttons to the plot controller. `fill`
 * runs on each enable and sets `temp`, `BrIDX` and `upgradeCost`, which the display and `Upgrade`
 * then rely on. Actions that need consent go through a confirmation window, and its `On...`
 * callback looks the controller up again before acting. `Demolish` and `SpeedUp` read the plot's
 * record anew, while the countdown keeps to the copy in `temp`.
 */
#include "economy/buildings/GenericBuildingPanel.h"

#include "base/NumberFormat.h"
#include "economy/buildings/BuildController.h"
#include "economy/buildings/BuildTable.h"
#include "engine/GameObject.h"
#include "farm/ZoneSwitcher.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {

using TextLocalization::Language;

namespace {

constexpr const char* kNoNextRank = "--";
constexpr int kFirstPanelType = 2;
constexpr int kHomePlot = 0;
constexpr float kTick = 1;

// The types whose own panel the enter button leads to.
bool hasOwnPanel(int number) {
    // Types 3 and 10 are left out because `fill` gives them buttons of their own.
    return number == 2 || number == 8 || number == 9 || number == 11;
}

}  // namespace

void GenericBuildingPanel::onEnable() {
    fill();
}

int GenericBuildingPanel::GetBrIDX() const {
    // A "BD04" at rank 2 looks for the row that reaches "BD04" at rank 3. At the top rank no row
    // matches and the result is -1.
    return BuildTable::stepTo(temp.type, temp.rank + 1);
}

void GenericBuildingPanel::fill() {
    // Must come first: `GetBrIDX` and `showActions` both read `temp`.
    temp = BuildController::LastBuilding();
    BrIDX = GetBrIDX();
    upgradeCost = BuildController::UpgradeCost();
    const int number = BuildTable::typeNumber(temp.type);
    // "BD02" gives 0 and "BD11" gives 9; the home, "BD01", gives -1.
    spriteID = number - kFirstPanelType;

    const BuildController* controller = BuildController::instance();
    if (UiSprite* picture = buildingSprite.get()) {
        const std::string file = controller ? controller->buildingPicture(temp.type, temp.rank) : std::string();
        picture->gameObject().setActive(!file.empty());
        if (!file.empty()) picture->setSpriteName(file);
    }
    // Type and rank joined form the key, so "BD04" at rank 2 reads the text "BD042".
    setText(message, Language::text(temp.type + std::to_string(temp.rank)));
    setText(title, Language::text(temp.type));

    const bool ownPanel = hasOwnPanel(number);
    const bool barn = temp.type == "BD03";
    const bool breeding = temp.type == "BD10";
    setShown(enterButton, ownPanel);
    setShown(sheepbarnButton, barn);
    setShown(breedButton, breeding);
    if (fitRows) fitRows(ownPanel || barn || breeding);

    const bool hasNext = BrIDX >= 0;
    // `BrIDX` may be -1 here, which `costAt` does not test for; this call turns it into coin 0.
    const ItemCost next = BuildTable::costOrNothing(BrIDX);
    setText(priceLabel, hasNext ? NumberFormat::N0(static_cast<std::int64_t>(next.amount)) : kNoNextRank);
    // The conditional evaluates one side only, so `buildSecAt` is not called with -1.
    setText(timeLabel, hasNext ? Language::duration(BuildTable::buildSecAt(BrIDX)) : kNoNextRank);
    // Both icons need `hasNext`, so neither stands beside the "--" of a building with no next
    // rank.
    setShown(coinIcon, hasNext && next.currency != InGameCurrency::gem);
    setShown(gemIcon, hasNext && next.currency == InGameCurrency::gem);
    showActions();
}

void GenericBuildingPanel::showActions() {
    // Splits the buttons into two sets that never show together. An idle building at its top rank
    // offers demolition but no upgrade.
    const bool idle = temp.status == BuildController::kIdle;
    setShown(upgradeButton, idle && BrIDX >= 0);
    setShown(destroyButton, idle);
    setShown(gemSpeedButton, !idle);
    setShown(cancelButton, !idle);
    setShown(countdown, !idle);
    if (!idle) startRoutine(countDown());
}

Routine GenericBuildingPanel::countDown() {
    for (;;) {
        // A step past its end shows 0, not a negative time. The loop has no exit of its own and
        // goes on writing 0.
        const double left = std::max(0.0, BuildController::secondsLeft(temp));
        setText(countdownLabel, Language::timer(static_cast<int>(left)));
        co_await unscaledSeconds(kTick);
    }
}

void GenericBuildingPanel::Upgrade() {
    // Money is checked before requirements, so when both fail only the cost is reported.
    if (!SaveData::canAfford(upgradeCost)) {
        BuildController::refuseCost(upgradeCost);
        return;
    }
    if (!BuildController::CanUpgrade()) {
        BuildController::refuse("reqNotMet");
        return;
    }
    ConfirmationWindow::Create(Language::text("confirmUpgrade"), bound(&GenericBuildingPanel::OnConfirmUpgrade));
}

void GenericBuildingPanel::Demolish() {
    const BuildController* controller = BuildController::instance();
    // A missing controller is treated like the home plot, so demolition is refused when the plot
    // cannot be known.
    const bool home = !controller || controller->LastOpen() == kHomePlot;
    // A building with a task is refused as well, judged by the record at the moment of the tap.
    if (home || BuildController::LastBuilding().task != 0) {
        BuildController::refuse("cannotDestroy");
        return;
    }
    ConfirmationWindow::Create(Language::text("confirmDemolish"), bound(&GenericBuildingPanel::OnDemolish));
}

void GenericBuildingPanel::SpeedUp() {
    // The price shown is fixed when the question opens, from the time left then. The callback
    // passes no amount on to `GemSpeed`.
    const int gems = BuildController::speedUpGems(BuildController::secondsLeft(BuildController::LastBuilding()));
    ConfirmationWindow::Create(Language::text("gemSpeed"), {InGameCurrency::gem, gems},
                               bound(&GenericBuildingPanel::OnGemSpeedUp));
}

void GenericBuildingPanel::CxlOperation() {
    ConfirmationWindow::Create(Language::text("confirmCancel"), bound(&GenericBuildingPanel::OnCxl));
}

void GenericBuildingPanel::Enter() {
    if (BuildController* controller = BuildController::instance()) controller->Reopen();
}

void GenericBuildingPanel::EnterBarn() {
    OpenPanelButton::Open(nullptr);
    ZoneSwitcher::EnterThirdZone();
}

void GenericBuildingPanel::OnConfirmUpgrade(bool answer) {
    // The controller may have gone while the window was open, so it is fetched again. A no changes
    // nothing; the other three callbacks work the same way.
    BuildController* controller = BuildController::instance();
    if (answer && controller) controller->UpgradeBuilding();
}

void GenericBuildingPanel::OnDemolish(bool answer) {
    BuildController* controller = BuildController::instance();
    if (answer && controller) controller->DestroyBuilding();
}

void GenericBuildingPanel::OnGemSpeedUp(bool answer) {
    BuildController* controller = BuildController::instance();
    if (answer && controller) controller->GemSpeed();
}

void GenericBuildingPanel::OnCxl(bool answer) {
    BuildController* controller = BuildController::instance();
    if (answer && controller) controller->CancelOperation();
}

}  // namespace ovandrel
