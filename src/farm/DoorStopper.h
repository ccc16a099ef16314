#pragma once

#include "engine/Component.h"

namespace ovandrel {

/// A marker at one end of the farm: while its renderer is in view, the camera has reached that end.
class DoorStopper : public Component {
public:
    bool stop = false;

    void onBecameVisible() override { stop = true; }
    void onBecameInvisible() override { stop = false; }
};

}  // namespace ovandrel
