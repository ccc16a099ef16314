/*
 * Stretches or spreads interface elements on screens wider than the design shape. The first fixer
 * to start measures the screen and stores the result in static fields, which later ones reuse.
 * Each fixer then applies the shared rate in the way its `type` asks for, along the axis of its
 * own `orientation`.
 */
#include "widgets/AspectRatioFixer.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "ui/UiSprite.h"

namespace ovandrel {

void AspectRatioFixer::start() {
    const bool vertical = orientation == orientationType::vertical;
    if (!init) {
        const float ratio = vertical ? Screen::width() / Screen::height() : Screen::height() / Screen::width();
        // The limit lies just above the design ratio, so a 9:16 screen is left alone. A 3:4 screen
        // gives 0.75 / 0.5625, a rate of about 1.333.
        if (ratio > kWiderThan) {
            _needFix = true;
            _fixRate = ratio / kDesignRatio;
        }
        init = true;
    }
    if (!_needFix) return;
    switch (type) {
        case fixerType::scaleThis: scaleThis(); break;
        case fixerType::scaleThisAndChildren:
            // Replaces the local scale outright, and the children follow through their parent's
            // transform.
            transform().setLocalScale(vertical ? Vec3(_fixRate, 1, 1) : Vec3(1, _fixRate, 1));
            break;
        case fixerType::repositionChildren: repositionChildren(); break;
        case fixerType::scaleThisAndRepositionChildren:
            scaleThis();
            repositionChildren();
            break;
    }
}

void AspectRatioFixer::scaleThis() {
    UiSprite* sprite = gameObject().getComponent<UiSprite>();
    if (!sprite) return;
    Vec2 size = sprite->size();
    if (orientation == orientationType::vertical) {
        // Cut to whole units: a width of 100 at a rate of 1.333 becomes 133. Without a sprite
        // nothing is resized.
        size.x = std::trunc(size.x * _fixRate);
    } else {
        size.y = std::trunc(size.y * _fixRate);
    }
    sprite->setSize(size);
}

void AspectRatioFixer::repositionChildren() {
    const bool vertical = orientation == orientationType::vertical;
    // Direct children only. Offsets grow from the parent's origin, so a child at 90 moves to about
    // 120 and one at 0 stays.
    for (std::size_t i = 0; i < transform().childCount(); ++i) {
        Transform& each = transform().child(i);
        Vec3 at = each.localPosition();
        (vertical ? at.x : at.y) *= _fixRate;
        each.setLocalPosition(at);
    }
}

}  // namespace ovandrel
