#include "scenes/GameScenes.h"

#include "engine/SceneManager.h"
#include "scenes/BootScene.h"
#include "scenes/OtherScenes.h"

namespace ovandrel {

void registerGameScenes(SceneManager& scenes) {
    scenes.add(kBootScene, "boot", buildBootScene);
    scenes.add(kProgressScene, "progress", buildProgressScene);
    scenes.add(kIntroScene, "intro", buildIntroScene);
    scenes.add(kAudioSceneIndex, kAudioScene, buildAudioScene);
}

}  // namespace ovandrel
