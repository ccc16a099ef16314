#include "scenes/SocialPanels.h"

#include <array>

#include "engine/GameObject.h"
#include "flow/FarmController.h"
#include "scenes/FarmHud.h"
#include "scenes/SocialLayout.h"
#include "ui/Anchor.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

// The round buttons stand in a column under the settings button at the top right, at its size and spacing.
constexpr Vec2 kColumnAt{-16 - 52, -16 - 2 * (64 + 12) - 52 - 104 - 12};
constexpr float kRoundButton = 104;
constexpr float kButtonGap = 12;
constexpr const char* kSettingsButton = "settingsCorner";

struct Opener {
    const char* name;
    const char* icon;
    GameObject& panel;
};

}  // namespace

void addSocialPanels(const FarmInterface& farm) {
    GameObject& gallery = addGalleryPanel(farm.panels);
    GameObject& trophies = addTrophyPanel(farm.panels);
    GameObject& mail = addMailBox(farm.panels);
    GameObject& rankings = addLeaderboardPanel(farm.panels);
    GameObject& helpdesk = addHelpdeskPanel(farm.panels);
    hudButton(farm, "mail").setTarget(&mail);

    GameObject& column = GameObject::create("socialButtons", farm.hud);
    column.addComponent<Anchor>().set(Anchor::kTopRight, kColumnAt);
    // The column stands with the settings button, under the settings panel that it opens.
    if (const Transform* settings = farm.hud.find(kSettingsButton))
        column.transform().setSiblingIndex(settings->siblingIndex() + 1);
    const std::array<Opener, 4> openers{{{"trophies", "trophy", trophies},
                                         {"gallery", "gallery", gallery},
                                         {"rankings", "leaderboard", rankings},
                                         {"helpdesk", "chat", helpdesk}}};
    for (std::size_t i = 0; i < openers.size(); ++i) {
        const float y = -static_cast<float>(i) * (kRoundButton + kButtonGap);
        SocialLayout::roundButton(column.transform(), openers[i].name, openers[i].icon, kRoundButton, {0, y},
                                  openers[i].panel);
    }

    if (FarmController* controller = farm.hud.gameObject().getComponent<FarmController>()) {
        controller->parts().mailPanel = &mail;
        controller->parts().trophyPanel = &trophies;
    }
}

}  // namespace ovandrel
