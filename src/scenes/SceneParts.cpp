#include "scenes/SceneParts.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "state/LocalizedLabel.h"
#include "ui/Label.h"
#include "ui/TextInput.h"
#include "ui/TouchArea.h"
#include "ui/UiRoot.h"
#include "ui/UiSprite.h"
#include "widgets/Loading.h"
#include "widgets/LoadingLabel.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

// The notices draw with a camera of their own, above every scene, and only their own layer.
constexpr int kNoticeLayer = 5;
constexpr const char* kNoticeCamera = "Notice Camera";
constexpr int kNoticeDepth = 100;
constexpr int kNoticeOrder = 100;
constexpr const char* kFloatingText = "Interface/FloatingText";
constexpr Vec2 kFloatingTextBox{640, 120};
constexpr Vec2 kNoticeBox{660, 90};
constexpr float kNoticeHeight = 470;
constexpr Vec2 kLoadingPill{300, 96};
constexpr float kInputPadding = 20;

}  // namespace

SceneParts::Interface SceneParts::interface(Scene& scene, std::string name, Color background) {
    GameObject& eye = GameObject::create(name + " Camera", scene);
    Camera& camera = eye.addComponent<Camera>();
    camera.orthographicSize = Camera::kInterfaceSize;
    camera.clears = true;
    camera.background = background;
    camera.isMain = true;
    GameObject& root = GameObject::create(std::move(name), scene);
    root.addComponent<UiRoot>().setCamera(&camera);
    return {camera, root};
}

UiSprite& SceneParts::picture(Transform& parent, std::string name, std::string file, Vec2 at, float width) {
    GameObject& object = GameObject::create(std::move(name), parent);
    object.transform().setLocalPosition(Vec3(at, 0));
    UiSprite& sprite = object.addComponent<UiSprite>();
    sprite.setSpriteName(std::move(file));
    sprite.makePixelPerfect();
    const Vec2 size = sprite.size();
    if (size.x > 0) sprite.setSize(size * (width / size.x));
    return sprite;
}

void SceneParts::titleBackdrop(Transform& root) {
    for (const char* layer : {"sky", "clouds", "hills", "fence", "meadow"})
        picture(root, layer, std::string("Art/Title/") + layer + ".svg", {0, 0}, kWidestScreen.x);
}

UiSprite& SceneParts::well(Transform& parent, std::string name, Vec2 size, std::string_view piece) {
    GameObject& holder = GameObject::create(std::move(name), parent);
    return Theme::sprite(GameObject::create("face", holder.transform()), piece, size);
}

void SceneParts::loadingOverlay(Transform& root) {
    GameObject& holder = GameObject::create("loading", root);
    GameObject& overlay = GameObject::create("loadingOverlay", holder.transform());
    Theme::shade(overlay.transform());
    SceneParts::well(overlay.transform(), "pill", kLoadingPill, "pill");
    Label& word = Theme::label(overlay.transform(), "loadingLabel", "", Theme::kBodyText, kLoadingPill);
    word.gameObject().addComponent<LoadingLabel>();
    holder.addComponent<Loading>().setOverlay(overlay);
}

void SceneParts::noticeService() {
    if (TextEffect::instance()) return;
    if (!Templates::has(kFloatingText)) {
        Templates::add(kFloatingText, [](GameObject& object) {
            Label& label = object.addComponent<Label>();
            label.setSize(kFloatingTextBox);
            label.setColor(Theme::kRedTextShown);
            label.setOutline(Theme::kTextOutline, Theme::kCream);
        });
    }
    // A restart ends the service but keeps its camera.
    SceneManager& scenes = Engine::instance().scenes();
    GameObject* kept = scenes.kept().find(kNoticeCamera);
    GameObject& eye = kept ? *kept : GameObject::create(kNoticeCamera);
    Camera* camera = eye.getComponent<Camera>();
    if (!camera) {
        eye.setLayer(kNoticeLayer);
        camera = &eye.addComponent<Camera>();
        camera->orthographicSize = Camera::kInterfaceSize;
        camera->depth = kNoticeDepth;
        camera->cullingMask = 1u << kNoticeLayer;
    }

    GameObject& service = GameObject::create("notices", eye.transform());
    service.setLayer(kNoticeLayer);
    UiRoot& root = service.addComponent<UiRoot>();
    root.setCamera(camera);
    root.setSortingOrder(kNoticeOrder);
    Label& notice = Theme::label(service.transform(), "notice", "", Theme::kBodyText, kNoticeBox);
    notice.setMarkup(true);
    notice.transform().setLocalPosition({0, kNoticeHeight, 0});
    service.addComponent<TextEffect>().setParts(camera, notice, kFloatingText);
    if (!kept) scenes.keepAcrossLoads(eye);
}

TextInput& SceneParts::inputBox(Transform& parent, std::string name, Vec2 size, Vec2 at, std::string hint) {
    GameObject& frame = GameObject::create(std::move(name), parent);
    frame.transform().setLocalPosition({at, 0});
    Theme::sprite(frame, "input", size);
    GameObject& box = GameObject::create("field", frame.transform());
    TextInput& input = box.addComponent<TextInput>();
    input.setSize(size);
    Label& line = Theme::label(box.transform(), "text", "", Theme::kBodyText, size - Vec2(2 * kInputPadding, 0));
    line.setAlignment(TextAlign::left);
    input.setLabel(line);
    input.setPlaceholder(std::move(hint));
    box.addComponent<TouchArea>();
    return input;
}

Label& SceneParts::text(Transform& parent, std::string name, std::string key, float size, Vec2 box, Vec2 at,
                        bool onColour) {
    Label& label = Theme::label(parent, std::move(name), "", size, box, onColour);
    label.transform().setLocalPosition({at, 0});
    localize(label, std::move(key));
    return label;
}

void SceneParts::localize(Label& label, std::string key) {
    label.gameObject().addComponent<TextLocalization::LocalizedLabel>(std::move(key));
}

Theme::FaceParts SceneParts::face(Transform& parent, std::string name, Theme::ButtonColour colour, Vec2 size,
                                  std::string key, Vec2 at) {
    Theme::FaceParts parts = Theme::buttonFace(parent, std::move(name), colour, size, "");
    parts.object.transform().setLocalPosition({at, 0});
    localize(parts.label, std::move(key));
    return parts;
}

Theme::ButtonParts SceneParts::button(Transform& parent, std::string name, Theme::ButtonColour colour, Vec2 size,
                                      std::string key, Vec2 at) {
    Theme::ButtonParts parts = Theme::button(parent, std::move(name), colour, size, "");
    parts.object.transform().setLocalPosition({at, 0});
    localize(parts.label, std::move(key));
    return parts;
}

}  // namespace ovandrel
