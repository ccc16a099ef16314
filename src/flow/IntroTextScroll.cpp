/*
 * Runs the intro as one routine that rolls, holds, fades and then loads nextScene; touches steer
 * it only through currentSpeed and waiting, which it reads every frame.
 */
#include "flow/IntroTextScroll.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "ui/Widget.h"

namespace ovandrel {

void IntroTextScroll::start() {
    startPos = transform().localPosition();
    currentSpeed = speed;
    startRoutine(rollOut());
}

void IntroTextScroll::onPress(bool pressed) {
    currentSpeed = pressed ? pressedSpeed : speed;
    // Ends a hold under way; during the roll it has no effect, since the hold sets waiting afresh.
    waiting = 0;
}

Routine IntroTextScroll::rollOut() {
    for (float t = 0; t <= 1;) {
        t += currentSpeed * time().delta();
        // t can step past 1 on the last frame, so it is capped to land on targetPos.
        transform().setLocalPosition(lerp(startPos, targetPos, std::min(t, 1.0f)));
        co_await nextFrame();
    }
    for (waiting = finishWaitTime; waiting > 0;) {
        waiting -= time().delta();
        co_await nextFrame();
    }
    if (Widget* text = gameObject().getComponent<Widget>()) {
        const Color from = text->color();
        const Color to = from.withAlpha(0);
        for (float t = 0; t <= 1;) {
            t += fadeSpeed * time().delta();
            text->setColor(lerp(from, to, std::min(t, 1.0f)));
            co_await nextFrame();
        }
    }
    engine().scenes().load(nextScene);
}

}  // namespace ovandrel
