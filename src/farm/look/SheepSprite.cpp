/*
 * Shows one sheep portrait at a time and drives its colour. `Show` makes the portrait and gathers
 * its sprites, which the other methods paint until `Hide` drops both. A plain fade runs in
 * `update` on `galleryTimer`, while the reveal from black is a routine that also stops and
 * restarts the animator.
 */
#include "farm/look/SheepSprite.h"

#include "base/Math.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "farm/look/SheepTemplates.h"
#include "ui/UiSprite.h"

namespace ovandrel {

void SheepSprite::Show(const std::string& sheep, bool hideDestroy) {
    // Clears the old portrait first, along with any fade or waiting reveal that belonged to it.
    Hide();
    GameObject* made = Templates::instantiate(std::string(SheepTemplates::kPortrait) + sheep, Vec3(0), &transform());
    autoDestroy = hideDestroy;
    if (!made) return;
    made->transform().setLocalPosition(Vec3(0));
    made->transform().setLocalScale(made->transform().localScale() * Vec3(scale, scale, 1));
    mySheep = made;
    sprites = made->getComponentsInChildren<UiSprite>(true);
}

void SheepSprite::Hide() {
    if (GameObject* shown = mySheep.get()) shown->destroy();
    mySheep = nullptr;
    revealOnShow = false;
    // At 1 or above no fade is running, so `update` leaves the colours alone.
    galleryTimer = 1;
    sprites.clear();
}

Animator* SheepSprite::portraitAnimator() const {
    return mySheep ? mySheep->getComponentInChildren<Animator>(true) : nullptr;
}

void SheepSprite::paint(Color colour) {
    for (UiSprite* sprite : sprites) sprite->setColor(colour);
}

void SheepSprite::TurnBlack() {
    Animator* animator = portraitAnimator();
    if (!animator) return;
    animator->speed = 0;
    paint(kBlack);
    currentColor = kBlack;
}

void SheepSprite::TurnWhite() {
    currentColor = kWhite;
}

void SheepSprite::FadeIn() {
    if (!mySheep) return;
    if (!gameObject().activeInHierarchy()) {
        // The portrait is made black now, so that its colours do not flash up before `onEnable`
        // starts the reveal.
        hold();
        revealOnShow = true;
        return;
    }
    startRoutine(reveal());
}

void SheepSprite::onEnable() {
    if (!revealOnShow) return;
    revealOnShow = false;
    if (mySheep) startRoutine(reveal());
}

void SheepSprite::hold() {
    if (Animator* animator = gameObject().getComponentInChildren<Animator>(true)) animator->speed = 0;
    paint(kBlack);
}

Routine SheepSprite::reveal() {
    hold();
    co_await nextFrame();
    for (float timer = 0; timer < 1;) {
        // At a speed of 1.2 the reveal takes about 0.83 seconds.
        timer += time().delta() * kRevealSpeed;
        paint(lerp(kBlack, kWhite, timer));
        co_await nextFrame();
    }
    if (Animator* running = gameObject().getComponentInChildren<Animator>(true)) running->speed = 1;
}

void SheepSprite::Toggle(bool show, bool immediate) {
    if (!mySheep) return;
    if (immediate) {
        paint(show ? currentColor : currentColor.withAlpha(0));
        return;
    }
    // Both ends share the current colour and differ only in alpha, so a silhouette fades as a
    // silhouette.
    begin = currentColor;
    end = currentColor;
    (show ? begin : end).a = 0;
    galleryTimer = 0;
}

void SheepSprite::update() {
    if (galleryTimer >= 1) return;
    galleryTimer += time().delta() * kFadeSpeed;
    paint(lerp(begin, end, galleryTimer));
}

void SheepSprite::onDisable() {
    if (autoDestroy) Hide();
}

}  // namespace ovandrel
