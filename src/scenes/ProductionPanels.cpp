/*
 * Builds five panels under the farm's panels and registers each by building id with
 * `BuildController`. The one workshop panel is registered twice, for BD08 and BD09, so both ids
 * open the same object and share whatever state it holds.
 */
#include "scenes/ProductionPanels.h"

#include "economy/buildings/BuildController.h"
#include "scenes/AltarPanel.h"
#include "scenes/BreedingPanel.h"
#include "scenes/FarmHud.h"
#include "scenes/ProfilePanel.h"
#include "scenes/WarehousePanel.h"
#include "scenes/WorkshopPanel.h"

namespace ovandrel {

void addProductionPanels(const FarmInterface& farm) {
    BuildController::registerPanel("BD01", addProfilePanel(farm.panels));
    BuildController::registerPanel("BD02", addWarehousePanel(farm.panels));
    GameObject& workshop = addWorkshopPanel(farm.panels);
    BuildController::registerPanel("BD08", workshop);
    BuildController::registerPanel("BD09", workshop);
    BuildController::registerPanel("BD10", addBreedingPanel(farm.panels));
    BuildController::registerPanel("BD11", addAltarPanel(farm.panels));
}

}  // namespace ovandrel
