#pragma once

#include "base/Math.h"
#include "engine/MBehaviour.h"

namespace ovandrel {

/// The first-run story: the text rolls up, holds a moment, fades and hands over to the next scene. A finger on it
/// changes the pace, and a tap ends the hold at once.
class IntroTextScroll : public MBehaviour {
public:
    Vec3 targetPos{0};
    Vec3 startPos{0};
    float speed = 1;
    float pressedSpeed = 1;
    float currentSpeed = 0;
    float finishWaitTime = 0;
    float fadeSpeed = 1;
    float waiting = 0;
    int nextScene = 0;

    void onPress(bool pressed) override;

protected:
    void start() override;

private:
    Routine rollOut();
};

}  // namespace ovandrel
