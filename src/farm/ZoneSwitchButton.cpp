/*
 * Asks the switcher for a move when the button is released and, if it is granted, trades places
 * with the neighbour. Swap runs as a routine over several frames, and a running routine keeps a
 * second swap from starting.
 */
#include "farm/ZoneSwitchButton.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "farm/FeedBar.h"
#include "farm/ZoneSwitcher.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace ovandrel {

float ZoneSwitchButton::alpha() const {
    return mySprite ? mySprite->alpha() : 0;
}

void ZoneSwitchButton::onPress(bool pressed) {
    if (pressed) {
        // The tint takes over the current alpha, so a press during the fade does not make the
        // button opaque.
        if (mySprite) mySprite->setColor(Button::kPressedTint.withAlpha(alpha()));
        return;
    }
    Audio::instance().play("Click");
    if (mySprite) mySprite->setColor(kWhite.withAlpha(alpha()));
    if (switcher && switcher->TrySwitch(up)) SwitchButton();
}

void ZoneSwitchButton::SwitchButton() {
    // The switcher may have started this button's swap already when the button itself asks for it.
    if (!hasRoutines()) startRoutine(Swap());
}

Routine ZoneSwitchButton::Swap() {
    if (FeedBar* bar = feedBar.get()) bar->Hide();
    ZoneSwitchButton* other = neigbor.get();
    if (!other) co_return;
    other->gameObject().setActive(true);
    const Vec3 own = transform().localPosition();
    const Vec3 theirs = other->transform().localPosition();
    // At 1.6 a second the swap takes about 0.63 s; both ends were read beforehand, as the
    // positions change on the way.
    for (float timer = 0; timer < 1; co_await nextFrame()) {
        timer += time().delta() * kSwapRate;
        transform().setLocalPosition(lerp(own, theirs, timer));
        other->transform().setLocalPosition(lerp(theirs, own, timer));
        if (mySprite) mySprite->setAlpha(lerp(1.0f, 0.0f, timer));
        if (other->mySprite) other->mySprite->setAlpha(lerp(0.0f, 1.0f, timer));
    }
    // ZoneSwitcher::swapButton requires an alpha of exactly 1, so the neighbour ends on plain
    // white, not on a blended value.
    if (other->mySprite) other->mySprite->setColor(kWhite);
    other->gameObject().setActive(true);
    gameObject().setActive(false);
}

}  // namespace ovandrel
