/*
 * Creates the sold panel first because the inspection panel is built with a reference to it, then
 * gives the inspection panel to the farm controller.
 */
#include "scenes/SheepPanels.h"

#include "engine/GameObject.h"
#include "flow/FarmController.h"
#include "scenes/FarmHud.h"
#include "scenes/InspectionPanel.h"
#include "scenes/SoldSheepPanel.h"

namespace ovandrel {

void addSheepPanels(const FarmInterface& farm) {
    GameObject& sold = addSoldSheepPanel(farm.panels);
    GameObject& inspection = addInspectionPanel(farm.panels, sold);
    FarmController* controller = farm.hud.gameObject().getComponent<FarmController>();
    // Without a controller on the HUD, both panels still exist but `observePanel` is left as it
    // was.
    if (!controller) return;
    controller->parts().observePanel = &inspection;
}

}  // namespace ovandrel
