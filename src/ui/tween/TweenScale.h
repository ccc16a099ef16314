#pragma once

#include "base/Math.h"
#include "ui/tween/Tween.h"

namespace ovandrel {

class GameObject;

/// Moves its object's local scale from `from` to `to`.
class TweenScale : public Tween {
public:
    Vec3 from{1};
    Vec3 to{1};

    /// Tweens `object` from where it is now to `to` in `duration` seconds, with the tween already on it or a new one.
    static TweenScale& begin(GameObject& object, float duration, Vec3 to);

protected:
    void apply(float t) override;
};

}  // namespace ovandrel
