/*
 * Puts the feeds, the bowl and the dressing on a farm whose display is already laid out, then
 * builds the feed bar and hands it to the bottom bar's feed button and to the zone buttons.
 */
#include "scenes/FarmLife.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "farm/Feed.h"
#include "farm/FeedBar.h"
#include "farm/FeedBowl.h"
#include "farm/ZoneSwitchButton.h"
#include "scenes/FarmDressing.h"
#include "scenes/FarmHud.h"
#include "scenes/FeedBarLayout.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

constexpr const char* kZoneButtonHolder = "zoneButtons";
constexpr std::array kZoneButtons{"zoneUp", "zoneDown"};

}  // namespace

void addFarmLife(Scene& scene, const FarmInterface& farm) {
    Feed::addTemplates();
    FeedBowl::addTemplate();
    // The dressing looks for the speaker's portrait in the interface, the display's parent, so
    // addFarmHud has to run first.
    addFarmDressing(scene, *farm.hud.parent());

    FeedBar& bar = addFeedBarLayout(farm.panels);
    hudButton(farm, "feed").setTarget(&bar.gameObject());
    Transform& interface = *farm.hud.parent();
    for (const char* name : kZoneButtons) {
        Transform* found = interface.find(std::string(kZoneButtonHolder) + "/" + name);
        // A zone button that is not found is passed over.
        if (ZoneSwitchButton* button = found ? found->gameObject().getComponent<ZoneSwitchButton>() : nullptr) {
            button->feedBar = &bar;
        }
    }
}

}  // namespace ovandrel
