/*
 * Each update maps the bar's value through the gradient onto the sprite; `start` does so once at
 * once.
 */
#include "widgets/ProgressBarColor.h"

#include "engine/GameObject.h"
#include "ui/ProgressBar.h"
#include "ui/UiSprite.h"

namespace ovandrel {

void ProgressBarColor::start() {
    if (ProgressBar* bar = gameObject().getComponent<ProgressBar>()) mBar = *bar;
    update();
}

void ProgressBarColor::update() {
    if (sprite && mBar) sprite->setColor(gradient(mBar->value()));
}

}  // namespace ovandrel
