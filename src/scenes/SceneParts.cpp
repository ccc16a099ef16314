/*
 * Supplies the building blocks that scene layouts share: cameras, placed objects, pictures, texts,
 * fields, buttons and panels. Most of them create an object under a parent, place it by its centre
 * and return the component that the caller goes on to set up. Texts that follow the language are
 * made empty and then given a `LocalizedLabel` by `localize`. The overlay and the notices come
 * from templates, which are registered on first need. Only the notice service looks for state from
 * earlier scenes, namely its kept camera.
 */
#include "scenes/SceneParts.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "scenes/WidgetTemplates.h"
#include "state/LocalizedLabel.h"
#include "ui/Label.h"
#include "ui/TextInput.h"
#include "ui/TouchArea.h"
#include "ui/UiRoot.h"
#include "ui/UiSprite.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

// The notices draw with a camera of their own, above every scene, and only their own layer.
constexpr int kNoticeLayer = 5;
constexpr const char* kNoticeCamera = "Notice Camera";
constexpr int kNoticeDepth = 100;
constexpr float kInputPadding = 20;

}  // namespace

// The camera is made first because the root needs it to draw with. `name` is moved into the root,
// so the camera's name has to be built from it before that.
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

GameObject& SceneParts::placed(Transform& parent, std::string name, Vec2 at) {
    GameObject& object = GameObject::create(std::move(name), parent);
    object.transform().setLocalPosition({at, 0});
    return object;
}

Label& SceneParts::duration(Transform& parent, Vec2 at) {
    GameObject& time = placed(parent, "time", at);
    // The clock's left edge is at -100 whatever the icon's size, because half that size is added
    // to its centre.
    UiSprite& clock = placed(time.transform(), "clock", {-100 + Theme::kIconSize / 2, 0}).addComponent<UiSprite>();
    clock.setSpriteName("Art/Icons/clock.svg");
    clock.setSize(Vec2(Theme::kIconSize));
    Label& label = Theme::label(time.transform(), "timeLabel", "", Theme::kBodyText, {150, 56});
    label.transform().setLocalPosition({Theme::kIconSize / 2 + 10, 0, 0});
    label.setAlignment(TextAlign::left);
    return label;
}

UiSprite& SceneParts::picture(Transform& parent, std::string name, std::string file, Vec2 at, float width) {
    GameObject& object = GameObject::create(std::move(name), parent);
    object.transform().setLocalPosition(Vec3(at, 0));
    UiSprite& sprite = object.addComponent<UiSprite>();
    sprite.setSpriteName(std::move(file));
    // Takes the art's own size first, so that the scaling below keeps its proportions. Art of 480
    // by 320 asked for at a width of 960 is doubled to 960 by 640. A width of 0 is left alone, as
    // dividing by it would give no usable size.
    sprite.makePixelPerfect();
    const Vec2 size = sprite.size();
    if (size.x > 0) sprite.setSize(size * (width / size.x));
    return sprite;
}

void SceneParts::titleBackdrop(Transform& root) {
    for (const char* layer : {"sky", "clouds", "hills", "fence", "meadow"})
        picture(root, layer, std::string("Art/Title/") + layer + ".svg", {0, 0}, kWidestScreen.x);
}

// The sprite returned belongs to the child `face`, so a caller who wants to move the whole piece
// must move the sprite's parent.
UiSprite& SceneParts::well(Transform& parent, std::string name, Vec2 size, std::string_view piece) {
    GameObject& holder = GameObject::create(std::move(name), parent);
    return Theme::sprite(GameObject::create("face", holder.transform()), piece, size);
}

void SceneParts::loadingOverlay(Transform& root) {
    if (!Templates::has(WidgetTemplates::kLoading)) WidgetTemplates::add();
    Templates::instantiate(WidgetTemplates::kLoading, Vec3(0), &root);
}

// Does nothing while a service exists. Otherwise it finds or makes the notice camera, hangs a new
// service under it and lets it draw that service.
void SceneParts::noticeService() {
    if (TextEffect::instance()) return;
    if (!Templates::has(WidgetTemplates::kTextEffect)) WidgetTemplates::add();
    // A restart ends the service but keeps its camera.
    SceneManager& scenes = Engine::instance().scenes();
    GameObject* kept = scenes.kept().find(kNoticeCamera);
    GameObject& eye = kept ? *kept : GameObject::create(kNoticeCamera);
    Camera* camera = eye.getComponent<Camera>();
    // A kept camera already has these settings, so only a new one gets them. The mask has the
    // single bit 1 << 5 = 32, which limits the camera to the notice layer, and the service must be
    // put on that layer too or it would not be drawn.
    if (!camera) {
        eye.setLayer(kNoticeLayer);
        camera = &eye.addComponent<Camera>();
        camera->orthographicSize = Camera::kInterfaceSize;
        camera->depth = kNoticeDepth;
        camera->cullingMask = 1u << kNoticeLayer;
    }
    GameObject& service = *Templates::instantiate(WidgetTemplates::kTextEffect, Vec3(0), &eye.transform());
    service.setLayer(kNoticeLayer);
    service.getComponent<UiRoot>()->setCamera(camera);
    // Keeping the camera's object also keeps the service, which is its child. A camera that was
    // found among the kept objects needs no second registration.
    if (!kept) scenes.keepAcrossLoads(eye);
}

// The named object is the frame, while the input sits on its child `field`. The returned
// component's own object is therefore not the one that was placed at `at`.
TextInput& SceneParts::inputBox(Transform& parent, std::string name, Vec2 size, Vec2 at, std::string hint) {
    GameObject& frame = GameObject::create(std::move(name), parent);
    frame.transform().setLocalPosition({at, 0});
    Theme::sprite(frame, "input", size);
    GameObject& box = GameObject::create("field", frame.transform());
    TextInput& input = box.addComponent<TextInput>();
    input.setSize(size);
    // The text is inset by the padding at both ends: a box 520 wide gives a line of 480.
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

// Adds a component to the label's own object on every call, so call it once for a label.
void SceneParts::localize(Label& label, std::string key) {
    label.gameObject().addComponent<TextLocalization::LocalizedLabel>(std::move(key));
}

Theme::PanelParts SceneParts::hiddenPanel(Transform& root, const char* name, Vec2 size, const char* titleKey,
                                          bool closable) {
    Theme::PanelParts panel = Theme::panel(root, name, size, "", closable);
    // Without a key the title stays empty and has no localized text attached, so the caller can
    // write to it freely.
    if (titleKey) localize(panel.title, titleKey);
    panel.object.setActive(false);
    return panel;
}

// Returns only a look, with nothing connected to a tap. The caller adds the component that reacts;
// `button` is the counterpart with a ready `Button`.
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
