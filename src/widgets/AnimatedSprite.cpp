/*
 * Steps a frame number back and forth between two bounds and shows the picture of that name.
 */
#include "widgets/AnimatedSprite.h"

#include "ui/UiSprite.h"

namespace ovandrel {

void AnimatedSprite::onEnable() {
    current_ = start;
    next = 1;
    timer = 0;
    show();
}

void AnimatedSprite::update() {
    timer += time().delta() * speed;
    if (timer < 1) return;
    current_ += next;
    // Time beyond a full frame is dropped, so an update advances one frame at most, even after a
    // long pause.
    timer = 0;
    show();
    // Looks one step ahead: with frames 1 to 3, reaching 3 makes 3 + 1 exceed `end`, so the next
    // step goes to 2.
    if (current_ + next < start || current_ + next > end) next = -next;
}

void AnimatedSprite::show() {
    if (mySprite) mySprite->setSpriteName(prefix + std::to_string(current_) + suffix);
}

}  // namespace ovandrel
