#pragma once

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class Animator;

/// Makes a face blink now and then, every five to ten seconds at random, so that it looks alive.
class RandomBlink : public Component {
public:
    static constexpr float kShortestWait = 5;
    static constexpr float kLongestWait = 10;

    void setAnimator(Animator& animator) { anim = animator; }

protected:
    void onEnable() override;

private:
    Routine blink();

    Handle<Animator> anim;
};

}  // namespace ovandrel
