#pragma once

#include "engine/Curve.h"
#include "engine/MBehaviour.h"

namespace ovandrel {

/// Pulses its object's size along a curve, over and over, while it shows.
class TweenSize : public MBehaviour {
public:
    /// The size over one beat, from 0 to 1, as a share of `baseSize`.
    Curve curve = Curve::linear(0, 1, 1, 1);
    float speed = 1;
    float baseSize = 1;

protected:
    void onEnable() override { timer = 0; }
    void update() override;

private:
    float timer = 0;
};

}  // namespace ovandrel
