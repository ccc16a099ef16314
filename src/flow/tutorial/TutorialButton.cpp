/*
 * Acts on release, not on press, and only while the saved stage equals the one awaited.
 */
#include "flow/tutorial/TutorialButton.h"

#include "flow/tutorial/OvanderTutorial.h"
#include "state/SaveData.h"

namespace ovandrel {

void TutorialButton::onPress(bool pressed) {
    if (pressed || SaveData::instance().tutorialStage != tutorialStage) return;
    OvanderTutorial::Load(triggerEvent);
    destroy();
}

}  // namespace ovandrel
