#include "scenes/SocialPanels.h"

#include <vector>

#include "engine/GameObject.h"
#include "flow/FarmController.h"
#include "scenes/FarmHud.h"
#include "scenes/SocialLayout.h"
#include "ui/Anchor.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

// The collections stand in a column under the settings button at the top right, the social panels under the
// player's card at the top left, at the display's own size and spacing, clear of the ranch's middle.
constexpr float kRoundButton = 104;
constexpr float kButtonGap = 12;
constexpr float kMargin = 16;
// The display's two balance pills with their gap, and its player's card, above the columns.
constexpr float kPillRows = 2 * (64 + 12);
constexpr float kCardHeight = 124;
constexpr Vec2 kRightColumn{-kMargin - kRoundButton / 2, -kMargin - kPillRows - kRoundButton * 1.5f - kButtonGap};
constexpr Vec2 kLeftColumn{kMargin + kRoundButton / 2, -kMargin - kCardHeight - kButtonGap - kRoundButton / 2};
constexpr const char* kSettingsButton = "settingsCorner";

struct Opener {
    const char* name;
    const char* icon;
    GameObject& panel;
};

void addColumn(Transform& hud, const char* name, Vec2 corner, Vec2 at, const std::vector<Opener>& openers) {
    GameObject& column = GameObject::create(name, hud);
    column.addComponent<Anchor>().set(corner, at);
    // The columns stand with the settings button, under the settings panel that it opens.
    if (const Transform* settings = hud.find(kSettingsButton))
        column.transform().setSiblingIndex(settings->siblingIndex() + 1);
    for (std::size_t i = 0; i < openers.size(); ++i) {
        const float y = -static_cast<float>(i) * (kRoundButton + kButtonGap);
        SocialLayout::roundButton(column.transform(), openers[i].name, openers[i].icon, kRoundButton, {0, y},
                                  openers[i].panel);
    }
}

}  // namespace

void addSocialPanels(const FarmInterface& farm) {
    GameObject& gallery = addGalleryPanel(farm.panels);
    GameObject& trophies = addTrophyPanel(farm.panels);
    GameObject& mail = addMailBox(farm.panels);
    GameObject& rankings = addLeaderboardPanel(farm.panels);
    GameObject& helpdesk = addHelpdeskPanel(farm.panels);
    OpenPanelButton& mailButton = hudButton(farm, "mail");
    mailButton.setTarget(&mail);

    addColumn(farm.hud, "collectionButtons", Anchor::kTopRight, kRightColumn,
              {{"trophies", "trophy", trophies}, {"gallery", "gallery", gallery}});
    addColumn(farm.hud, "socialButtons", Anchor::kTopLeft, kLeftColumn,
              {{"rankings", "leaderboard", rankings}, {"helpdesk", "chat", helpdesk}});

    if (FarmController* controller = farm.hud.gameObject().getComponent<FarmController>()) {
        controller->parts().mailPanel = &mail;
        controller->parts().trophyPanel = &trophies;
        // Mail that reached the server while the player was on the farm is fetched when the box is opened.
        mailButton.opened.connect(bindTo(*controller, &FarmController::mailrefresh));
    }
}

}  // namespace ovandrel
