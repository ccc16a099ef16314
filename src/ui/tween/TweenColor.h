#pragma once

#include "base/Color.h"
#include "ui/tween/Tween.h"

namespace ovandrel {

class GameObject;

/// Tints the widget on its object from one colour to another, alpha included.
class TweenColor : public Tween {
public:
    Color from = kWhite;
    Color to = kWhite;

    static TweenColor& begin(GameObject& object, float duration, Color to);

protected:
    void apply(float t) override;
};

}  // namespace ovandrel
