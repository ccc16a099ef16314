/*
 * Moves the tutorial on only from the expected stage, raising it before the script runs.
 */
#include "state/TutorialSteps.h"

#include "state/SaveData.h"

namespace ovandrel {

bool TutorialSteps::reach(int from, int to) {
    if (SaveData::instance().tutorialStage != from) return false;
    SaveData::SetTutorialStage(to);
    run.emit(to);
    return true;
}

}  // namespace ovandrel
