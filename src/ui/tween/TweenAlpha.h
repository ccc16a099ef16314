#pragma once

#include "ui/tween/Tween.h"

namespace ovandrel {

class GameObject;

/// Fades its object: the alpha of the panel on it, or else of the widget on it.
class TweenAlpha : public Tween {
public:
    float from = 1;
    float to = 1;

    static TweenAlpha& begin(GameObject& object, float duration, float to);

    /// The alpha of the object now.
    static float alphaOf(const GameObject& object);

protected:
    void apply(float t) override;
};

}  // namespace ovandrel
