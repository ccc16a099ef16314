#pragma once

#include <functional>

#include "base/Handle.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "server/Records.h"
#include "state/ItemCost.h"

namespace ovandrel {

class GameObject;
class Label;
class UiSprite;

/// The panel of one building, the one on the plot opened last: its picture, name and description for its rank, the
/// price and time of its next rank, and the actions that fit its state: upgrade and demolish while it is idle, hurry
/// and cancel while a step runs, and the way on to its own panel or to the barn. Every action asks first and then
/// hands over to the plot controller. It reads the plot's record each time it opens.
class GenericBuildingPanel : public Component {
public:
    Handle<Label> title;
    Handle<Label> message;
    Handle<Label> priceLabel;
    Handle<Label> timeLabel;
    /// The building's picture at its rank.
    Handle<UiSprite> buildingSprite;
    /// The currency pictures beside the price.
    Handle<GameObject> coinIcon;
    Handle<GameObject> gemIcon;
    /// The time left of a running step, shown only while one runs.
    Handle<GameObject> countdown;
    Handle<Label> countdownLabel;

    Handle<GameObject> upgradeButton;
    Handle<GameObject> destroyButton;
    Handle<GameObject> gemSpeedButton;
    Handle<GameObject> cancelButton;
    Handle<GameObject> enterButton;
    Handle<GameObject> sheepbarnButton;
    Handle<GameObject> breedButton;
    /// Fits the frame to the rows of buttons it shows: a way on to another panel or to the barn takes a second row.
    std::function<void(bool secondRow)> fitRows;

    MorVaneLogin::Build temp;
    int BrIDX = -1;
    int spriteID = 0;
    ItemCost upgradeCost{InGameCurrency::coin, 0};

    void Upgrade();
    void Demolish();
    void SpeedUp();
    void CxlOperation();
    void Enter();
    void EnterBarn();
    /// The row that raises the building to its next rank; -1 when there is none.
    int GetBrIDX() const;

    void OnConfirmUpgrade(bool answer);
    void OnDemolish(bool answer);
    void OnGemSpeedUp(bool answer);
    void OnCxl(bool answer);

protected:
    void onEnable() override;

private:
    void fill();
    void showActions();
    Routine countDown();
};

}  // namespace ovandrel
