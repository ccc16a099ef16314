#pragma once

#include "base/Math.h"
#include "engine/MBehaviour.h"

namespace ovandrel {

/// Grows or shrinks its object from one scale to another each time it shows, then holds the end.
class ScaleTweener : public MBehaviour {
public:
    Vec3 start{1};
    Vec3 end{1};
    float speed = 1;

protected:
    void onEnable() override;
    void update() override;

private:
    float timer = 0;
};

}  // namespace ovandrel
