/*
 * Adds up the finger's steps since the press, and a release past `kTapSlop` neither clicks nor
 * chooses.
 */
#include "widgets/ChoiceButton.h"

#include "ui/Button.h"
#include "ui/UiSprite.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void ChoiceButton::markSelected(bool selected) {
    if (UiSprite* face = card.get()) face->setSpriteName(selected ? selectedSprite : idleSprite);
}

void ChoiceButton::onPress(bool pressed) {
    if (pressed) travel_ = 0;
    PressTint::onPress(pressed);
}

void ChoiceButton::onDrag(Vec2 step) {
    // The path counts, not the distance: 6 out and 6 back make 12.
    travel_ += magnitude(step);
}

void ChoiceButton::released() {
    if (travel_ > Button::kTapSlop) return;
    WidgetSound::play(kClick);
    chosen();
}

}  // namespace ovandrel
