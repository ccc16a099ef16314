/*
 * A press stores the sprite's colour and tints it; the release restores that colour and then calls
 * the subclass.
 */
#include "widgets/PressTint.h"

#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/UiSprite.h"

namespace ovandrel {

void PressTint::setTarget(UiSprite& target) {
    target_ = target;
}

UiSprite* PressTint::sprite() const {
    // A target set explicitly wins over the sprite on the object.
    if (UiSprite* chosen = target_.get()) return chosen;
    return gameObject().getComponent<UiSprite>();
}

void PressTint::onPress(bool pressed) {
    UiSprite* face = sprite();
    if (pressed) {
        down_ = true;
        if (face) {
            rest_ = face->color();
            face->setColor(rest_ * Button::kPressedTint);
        }
        this->pressed();
        return;
    }
    // A release without a press is ignored, so `released` runs at most once for each press.
    if (!down_) return;
    down_ = false;
    if (face) face->setColor(rest_);
    released();
}

}  // namespace ovandrel
