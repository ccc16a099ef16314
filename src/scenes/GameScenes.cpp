/*
 * Registers the five scene builders with the scene manager, each under its number and name, and
 * then adds the templates of Sheep and SheepEmo.
 */
#include "scenes/GameScenes.h"

#include "engine/SceneManager.h"
#include "farm/Sheep.h"
#include "farm/SheepEmo.h"
#include "farm/look/SheepTemplates.h"
#include "scenes/BootScene.h"
#include "scenes/FarmScene.h"
#include "scenes/OtherScenes.h"

namespace ovandrel {

void registerGameScenes(SceneManager& scenes) {
    scenes.add(kBootScene, "boot", buildBootScene);
    scenes.add(kProgressScene, "progress", buildProgressScene);
    scenes.add(kIntroScene, "intro", buildIntroScene);
    // Here the name is a constant too, so the number has one of its own: kAudioSceneIndex, not
    // kAudioScene.
    scenes.add(kAudioSceneIndex, kAudioScene, buildAudioScene);
    scenes.add(kFarmScene, "farm", buildFarmScene);
    SheepTemplates::add(&Sheep::equip);
    SheepEmo::addTemplate();
}

}  // namespace ovandrel
