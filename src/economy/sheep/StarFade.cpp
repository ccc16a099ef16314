/*
 * Runs the star rating as one coroutine that clears the row, waits, then raises the alpha of each
 * earned star in turn.
 */
#include "economy/sheep/StarFade.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

void setAlpha(const Handle<UiSprite>& star, float alpha) {
    if (UiSprite* sprite = star.get()) sprite->setColor(sprite->color().withAlpha(alpha));
}

}  // namespace

// The stars are taken by value because the routine outlives the call and reads the handles over
// many frames.
Routine StarFade::play(Stars stars, int rank) {
    for (const Handle<UiSprite>& star : stars) {
        if (UiSprite* sprite = star.get()) sprite->setEnabled(true);
        setAlpha(star, 0);
    }
    co_await seconds(kPause);
    // A rank of 7 in a row of five gives 5; 0 or less lights none.
    const int lit = std::min(rank, static_cast<int>(stars.size()));
    for (int i = 0; i < lit; ++i) {
        float timer = 0;
        while (true) {
            timer += Component::time().delta() * kSpeed;
            setAlpha(stars[static_cast<std::size_t>(i)], std::min(timer, 1.0f));
            if (timer >= 1) break;
            co_await nextFrame();
        }
        co_await nextFrame();
    }
}

}  // namespace ovandrel
