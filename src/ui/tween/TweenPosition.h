#pragma once

#include "base/Math.h"
#include "ui/tween/Tween.h"

namespace ovandrel {

class GameObject;

/// Moves its object's local position from `from` to `to`.
class TweenPosition : public Tween {
public:
    Vec3 from{0};
    Vec3 to{0};

    /// Tweens `object` from where it is now to `to` in `duration` seconds, with the tween already on it or a new one.
    static TweenPosition& begin(GameObject& object, float duration, Vec3 to);

protected:
    void apply(float t) override;
};

}  // namespace ovandrel
