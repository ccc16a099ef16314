#include "scenes/GameScenes.h"

#include "engine/SceneManager.h"
#include "scenes/BootScene.h"

namespace ovandrel {

void registerGameScenes(SceneManager& scenes) {
    scenes.add(kBootScene, "boot", buildBootScene);
}

}  // namespace ovandrel
