#include "scenes/BootScene.h"

#include <string>

#include "base/BuildInfo.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "ui/Anchor.h"
#include "ui/Label.h"
#include "ui/UiRoot.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

// Sheep that graze on the title's meadow: breed portrait, place on the screen and size.
struct Grazer {
    const char* breed;
    Vec2 at;
    float width;
};
constexpr Grazer kGrazers[] = {
    {"AA01001", {170, 330}, 250},
    {"AB03001", {470, 260}, 300},
    {"AC05001", {560, 470}, 200},
};

UiSprite& addPicture(GameObject& parent, const std::string& name, const std::string& picture, Vec2 at, float width) {
    GameObject& object = GameObject::create(name, parent.transform());
    object.transform().setLocalPosition(Vec3(at, 0));
    UiSprite& sprite = object.addComponent<UiSprite>();
    sprite.setSpriteName(picture);
    sprite.makePixelPerfect();
    const Vec2 size = sprite.size();
    if (size.x > 0) sprite.setSize(size * (width / size.x));
    return sprite;
}

}  // namespace

void buildBootScene(Scene& scene) {
    GameObject& camera = GameObject::create("Interface Camera", scene);
    Camera& view = camera.addComponent<Camera>();
    view.orthographicSize = Camera::kInterfaceSize;
    view.clears = true;
    view.background = Color::rgb(0x9ED8F5);
    view.isMain = true;

    GameObject& root = GameObject::create("Boot", scene);
    root.addComponent<UiRoot>().setCamera(&view);

    for (const Grazer& grazer : kGrazers) {
        addPicture(root, std::string("sheep") + grazer.breed,
                   std::string("Art/Sheep/Portraits/") + grazer.breed + ".svg", grazer.at, grazer.width);
    }

    GameObject& version = GameObject::create("versionLB", root.transform());
    version.addComponent<Anchor>().set(Anchor::kBottomRight, {-20, 20});
    Label& label = version.addComponent<Label>();
    label.setPivot({1, 0});
    label.setSize({300, 40});
    label.setFontSize(24);
    label.setText(std::string("v") + kGameVersion);
}

}  // namespace ovandrel
