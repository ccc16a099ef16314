/*
 * Darkens the sprite on press and, on release, restores it, plays the sound and runs the handlers.
 * A drag restores the colour early and cancels the release until the next press.
 */
#include "widgets/ButtonGeneric.h"

#include "engine/GameObject.h"
#include "ui/UiSprite.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

// Sets up on demand, so a press that arrives before start still saves the original colour before
// tinting over it.
UiSprite* ButtonGeneric::sprite() {
    if (!started_) start();
    return mySprite.get();
}

void ButtonGeneric::start() {
    if (started_) return;
    started_ = true;
    if (UiSprite* found = gameObject().getComponent<UiSprite>()) {
        mySprite = *found;
        origColor = found->color();
    }
    greyColor = {origColor.r * 0.5f, origColor.g * 0.5f, origColor.b * 0.5f, 1};
    hasSound = !sound.empty();
}

void ButtonGeneric::onPress(bool pressed) {
    UiSprite* face = sprite();
    if (pressed) {
        if (face) face->setColor(greyColor);
        isDragged = false;
        return;
    }
    if (isDragged) return;
    if (face) face->setColor(origColor);
    if (hasSound) WidgetSound::play(sound);
    onClick.emit();
}

void ButtonGeneric::onDrag(Vec2) {
    if (!isDragged) {
        if (UiSprite* face = sprite()) face->setColor(origColor);
    }
    isDragged = true;
}

}  // namespace ovandrel
