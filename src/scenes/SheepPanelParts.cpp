#include "scenes/SheepPanelParts.h"

#include "engine/GameObject.h"
#include "farm/look/SheepSprite.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

// A portrait is drawn 256 units wide; in a panel it stands this much larger.
constexpr float kPortraitScale = 1.25f;
constexpr float kBreedHeight = 52;
// The portrait's feet stand a little below the meadow's middle.
constexpr float kPortraitDrop = 8;

}  // namespace

SheepPanelParts::Header SheepPanelParts::header(Theme::PanelParts& panel, const HeaderRows& rows) {
    Transform& content = panel.content;
    Label& name = nameOnBanner(panel);
    SheepSprite& sheep = portrait(content, {0, rows.portrait}, rows.meadow);
    const float width = innerWidth(panel.frame.size().x);
    Label& breed = Theme::label(content, "sheepBreed", "", Theme::kButtonText, {width, kBreedHeight});
    breed.transform().setLocalPosition({0, rows.breed, 0});
    return {name, sheep, breed, stars(content, {0, rows.stars})};
}

Label& SheepPanelParts::nameOnBanner(Theme::PanelParts& panel) {
    Label& name = panel.title;
    name.gameObject().setName("sheepName");
    name.setMarkup(true);
    // The name is written in dark letters; a light rim keeps them clear of the banner's red.
    name.setOutline(Theme::kTextOutline, Theme::kCream);
    return name;
}

SheepSprite& SheepPanelParts::portrait(Transform& parent, Vec2 at, Vec2 size) {
    GameObject& meadow = GameObject::create("portraitWell", parent);
    meadow.transform().setLocalPosition({at, 0});
    Theme::sprite(meadow, "backdrop", size);
    GameObject& widget = GameObject::create("portrait", meadow.transform());
    widget.transform().setLocalPosition({0, -kPortraitDrop, 0});
    widget.transform().setLocalScale(Vec3(kPortraitScale, kPortraitScale, 1));
    return widget.addComponent<SheepSprite>();
}

StarFade::Stars SheepPanelParts::stars(Transform& parent, Vec2 at) {
    Theme::StarParts empty = Theme::starRow(parent, "starPlaces", 0);
    empty.object.transform().setLocalPosition({at, 0});
    Theme::StarParts lit = Theme::starRow(parent, "stars", Theme::kMostStars);
    lit.object.transform().setLocalPosition({at, 0});
    StarFade::Stars stars;
    for (UiSprite* star : lit.stars) {
        star->setColor(star->color().withAlpha(0));
        stars.emplace_back(star);
    }
    return stars;
}

}  // namespace ovandrel
