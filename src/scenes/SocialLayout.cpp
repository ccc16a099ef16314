#include "scenes/SocialLayout.h"

#include "engine/GameObject.h"
#include "scenes/SceneParts.h"
#include "scenes/Theme.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

constexpr float kIconShare = 0.6f;
// Longer than any list scrolls, in units.
constexpr float kLongestList = 100000;

}  // namespace

SocialLayout::List SocialLayout::scrollList(Transform& parent, std::string name, Vec2 size, Vec2 at) {
    GameObject& object = SceneParts::placed(parent, std::move(name), at);
    Panel& panel = object.addComponent<Panel>();
    const Rect region = Rect::around(Vec2(0), size);
    panel.setClipping(region);
    // The list can be dragged between its rows too. The area moves with the content, so it reaches along the whole
    // of any list; the clip keeps it to what shows.
    TouchArea& area = object.addComponent<TouchArea>();
    area.setBox({{region.min.x, region.min.y - kLongestList}, {region.max.x, region.max.y + kLongestList}});
    ScrollView& scroll = object.addComponent<ScrollView>();
    return {object, panel, scroll};
}

OpenPanelButton& SocialLayout::roundButton(Transform& parent, std::string name, const std::string& icon, float size,
                                           Vec2 at, GameObject& panel) {
    GameObject& object = SceneParts::placed(parent, std::move(name), at);
    UiSprite& face = Theme::sprite(object, "bar_button", Vec2(size));
    object.addComponent<TouchArea>();
    UiSprite& picture = SceneParts::placed(object.transform(), "icon", Vec2(0)).addComponent<UiSprite>();
    picture.setSpriteName("Art/Icons/" + icon + ".svg");
    picture.setSize(Vec2(size * kIconShare));
    OpenPanelButton& button = object.addComponent<OpenPanelButton>();
    static_cast<PressTint&>(button).setTarget(face);
    button.setTarget(&panel);
    return button;
}

}  // namespace ovandrel
