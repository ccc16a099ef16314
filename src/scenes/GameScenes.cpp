#include "scenes/GameScenes.h"

#include "engine/SceneManager.h"
#include "scenes/BootScene.h"
#include "scenes/FarmScene.h"

namespace ovandrel {

void registerGameScenes(SceneManager& scenes) {
    scenes.add(kBootScene, "boot", buildBootScene);
    scenes.add(kFarmScene, "farm", buildFarmScene);
}

}  // namespace ovandrel
