#include "farm/SheepEmo.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "farm/FarmLayers.h"

namespace ovandrel {
namespace {

constexpr std::string_view kFolder = "Art/Emo/";
// Above the head of a sheep that faces right, in world units from its feet: high enough that the bubble's body and
// the tip of its tail clear the name tag that floats over the head (2.1 up and about half a unit high), however long
// the name and whichever way the sheep faces.
constexpr Vec3 kBubbleAt{0.85f, 2.9f, 0};
constexpr Vec3 kSleepAt{0.7f, 1.4f, 0};
constexpr Vec3 kPictureInBubble{0, 0.08f, 0};
// The bubble is drawn larger than it shows beside a sheep.
constexpr float kScale = 0.7f;

GameObject& picture(const std::string& name, Transform& parent, Vec3 at) {
    GameObject& object = GameObject::create(name, parent);
    object.transform().setLocalPosition(at);
    Sprite& sprite = object.addComponent<Sprite>(std::string(kFolder) + name + ".svg");
    sprite.setSortingLayerName(FarmLayers::kTop);
    return object;
}

void build(GameObject& root) {
    Engine::Batch wiring;
    SheepEmo& emo = root.addComponent<SheepEmo>();
    root.transform().setLocalScale({kScale, kScale, 1});
    GameObject& bubble = picture("bubble", root.transform(), kBubbleAt / kScale);
    emo.bubbleSprite = &bubble;
    emo.hungerSprite = &picture("hunger", bubble.transform(), kPictureInBubble);
    emo.happySprite = &picture("happy", bubble.transform(), kPictureInBubble);
    emo.sadSprite = &picture("sad", bubble.transform(), kPictureInBubble);
    emo.milkSprite = &picture("milk", bubble.transform(), kPictureInBubble);
    emo.sleepSprite = &picture("sleep", root.transform(), kSleepAt / kScale);
    for (GameObject* inside : {emo.hungerSprite, emo.happySprite, emo.sadSprite, emo.milkSprite}) {
        inside->setActive(false);
    }
    bubble.setActive(false);
    emo.sleepSprite->setActive(false);
}

}  // namespace

void SheepEmo::addTemplate() {
    Templates::add(std::string(kTemplate), build);
}

void SheepEmo::face(bool right) {
    const float side = right ? 1.0f : -1.0f;
    const Vec3 size = transform().localScale();
    transform().setLocalScale({side * std::abs(size.x), size.y, size.z});
    // The sleep picture reads the same way whichever way the sheep faces.
    if (sleepSprite) sleepSprite->transform().setLocalScale({side, 1, 1});
}

void SheepEmo::Switch(EmoState newState) {
    const std::int64_t frame = time().frameCount();
    if (lastSwitch == frame) return;
    lastSwitch = frame;
    if (newState == state) return;
    state = newState;
    show(newState);
}

GameObject* SheepEmo::pictureOf(EmoState emo) const {
    switch (emo) {
        case EmoState::hunger: return hungerSprite;
        case EmoState::happy: return happySprite;
        case EmoState::sad: return sadSprite;
        case EmoState::milk: return milkSprite;
        default: return nullptr;
    }
}

void SheepEmo::show(EmoState emo) {
    if (emo == EmoState::sleep || emo == EmoState::none) {
        if (bubbleSprite) bubbleSprite->setActive(false);
        // The sleep picture keeps its own angle, so a sheep facing the other way never mirrors it.
        if (sleepSprite) {
            sleepSprite->setActive(emo == EmoState::sleep);
            sleepSprite->transform().setRotation(0);
        }
        return;
    }
    if (sleepSprite) sleepSprite->setActive(false);
    if (currentSprite) currentSprite->setActive(false);
    if (bubbleSprite) bubbleSprite->setActive(true);
    currentSprite = pictureOf(emo);
    if (currentSprite) currentSprite->setActive(true);
}

}  // namespace ovandrel
