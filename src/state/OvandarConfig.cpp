/*
 * Creates its own holder object on first access, reads both tables into it and keeps it across
 * scene loads, so callers need no set-up step.
 */
#include "state/OvandarConfig.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "state/TextAsset.h"

namespace ovandrel {
namespace {

constexpr const char* kSheepTable = "Config/sheepCfg";
constexpr const char* kFeedTable = "Config/feedCfg";
constexpr const char* kHolderName = "Ovard Config";

}  // namespace

OvandarConfig& OvandarConfig::instance() {
    if (!_instance) {
        GameObject& holder = GameObject::create(kHolderName);
        OvandarConfig& config = holder.addComponent<OvandarConfig>();
        _instance = config;
        config.Init();
        Engine::instance().scenes().keepAcrossLoads(holder);
    }
    return *_instance;
}

void OvandarConfig::Init() {
    _sheepCfg = TextAsset::object(kSheepTable).value_or(Json::object());
    _feedCfg = TextAsset::object(kFeedTable).value_or(Json::object());
    // Cleared first, so that running `Init` again does not list a breed twice.
    for (auto& list : _breedList) list.clear();
    for (std::size_t i = 0; i < _sheepCfg.size(); ++i) {
        const std::string& breed = _sheepCfg.getKeyAt(i);
        const int star = _sheepCfg[breed]["star"].asInt();
        // The rating becomes an array index below, so one outside 1 to 5 must not get through. The
        // breed keeps its row in the breed table.
        if (star < 1 || star > kStars) {
            logs::warning("The breed {} has {} stars and is left out of the star lists", breed, star);
            continue;
        }
        // A breed of 3 stars goes into entry 2.
        _breedList[star - 1].push_back(breed);
    }
}

}  // namespace ovandrel
