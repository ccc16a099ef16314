/*
 * Enabling picks a random key from the breed table and instantiates that breed's portrait as a
 * child; disabling destroys it, so portraits do not pile up.
 */
#include "widgets/RandomSheepSprite.h"

#include <string>

#include "base/Random.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "state/OvandarConfig.h"
#include "widgets/WidgetServices.h"

namespace ovandrel {

void RandomSheepSprite::onEnable() {
    const Json& breeds = OvandarConfig::SheepCfg();
    if (breeds.empty()) return;
    const int count = static_cast<int>(breeds.size());
    const std::string& key = breeds.getKeyAt(static_cast<std::size_t>(WidgetServices::random().range(0, count)));
    GameObject* made = Templates::instantiate(std::string(kPortraits) + key, Vec3(0), &transform());
    if (!made) return;
    made->transform().setLocalPosition(Vec3(0));
    // Multiplies the template's own scale instead of replacing it, so a portrait scaled 2 ends at
    // 0.36.
    made->transform().setLocalScale(made->transform().localScale() * kPortraitScale);
    mySheep = *made;
}

void RandomSheepSprite::onDisable() {
    if (GameObject* shown = mySheep.get()) shown->destroy();
    mySheep = {};
}

}  // namespace ovandrel
