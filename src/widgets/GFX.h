#pragma once

#include "base/Math.h"
#include "engine/MBehaviour.h"

namespace ovandrel {

/// A short-lived effect that hides itself when its time is up, ready to be set up again somewhere else.
class GFX : public MBehaviour {
public:
    float lifeTime = 1;

    /// Starts the effect afresh at `position` in the world.
    void Setup(Vec3 position);
    float life() const { return life_; }

protected:
    void onEnable() override { life_ = lifeTime; }
    void update() override;

private:
    float life_ = 0;
};

}  // namespace ovandrel
