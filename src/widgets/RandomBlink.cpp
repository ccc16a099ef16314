/*
 * An endless coroutine draws a new random wait before each blink, so even the first blink comes
 * after a wait.
 */
#include "widgets/RandomBlink.h"

#include "base/Random.h"
#include "engine/Animator.h"
#include "widgets/WidgetServices.h"

namespace ovandrel {

void RandomBlink::onEnable() {
    startRoutine(blink());
}

Routine RandomBlink::blink() {
    while (true) {
        co_await seconds(WidgetServices::random().between(kShortestWait, kLongestWait));
        if (anim) anim->setTrigger("blink");
    }
}

}  // namespace ovandrel
