#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Component.h"

namespace ovandrel {

class GameObject;

/// What a creature's bubble shows.
enum class EmoState { none = 0, hunger = 1, happy = 2, sad = 3, milk = 4, sleep = 5 };

/// The bubble above a sheep or the servant that shows how it feels. Of the many requests a frame may bring, only the
/// first is taken, so the specific request of a handler wins over the generic one of the pose that follows it.
class SheepEmo : public Component {
public:
    /// The object template of the bubble, with its pictures laid out above the creature.
    static constexpr std::string_view kTemplate = "Emo/bubble";

    /// Shown on its own, outside the bubble.
    GameObject* sleepSprite = nullptr;
    // Inside the bubble, so that hiding it hides them.
    GameObject* hungerSprite = nullptr;
    GameObject* happySprite = nullptr;
    GameObject* sadSprite = nullptr;
    GameObject* milkSprite = nullptr;
    GameObject* bubbleSprite = nullptr;

    /// Registers `kTemplate` with the engine's templates.
    static void addTemplate();

    void Switch(EmoState newState);
    /// Puts the bubble over the head of a creature that faces right, or left.
    void face(bool right);
    EmoState current() const { return state; }

private:
    GameObject* pictureOf(EmoState emo) const;
    void show(EmoState emo);

    EmoState state = EmoState::none;
    GameObject* currentSprite = nullptr;
    std::int64_t lastSwitch = 0;
};

}  // namespace ovandrel
