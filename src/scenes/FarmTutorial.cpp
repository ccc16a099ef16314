/*
 * Hooks up the listeners for tutorial steps and sheep missions, then adds the tutorial controller
 * to the scene and ties the mission button to its panel.
 */
#include "scenes/FarmTutorial.h"

#include "economy/missions/OvanderMission.h"
#include "engine/GameObject.h"
#include "flow/tutorial/OvanderTutorial.h"
#include "scenes/FarmHud.h"
#include "scenes/MissionPanel.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {

void addFarmTutorial(Scene& scene, const FarmInterface& farm) {
    OvanderTutorial::listenToSteps();
    OvanderMission::listenToSheep();

    OvanderTutorial& tutorial = GameObject::create("tutorial", scene).addComponent<OvanderTutorial>();
    tutorial.HUD = farm.hud.gameObject();
    // The display must already have a parent, which is taken as the whole interface.
    tutorial.interface = farm.hud.parent()->gameObject();

    hudButton(farm, "mission").setTarget(&addMissionPanel(farm.panels));
}

}  // namespace ovandrel
