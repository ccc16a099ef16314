#pragma once

#include "engine/Component.h"

namespace ovandrel {

/// Adds a scene on top of the current ones after a pause, and goes once it is in and its second pause is over.
class AutoLoadScene : public Component {
public:
    float delay = 1.5f;
    float delay2 = 1.5f;
    int scene = 0;
    /// Game time before which the object stays.
    double startTime = 0;

protected:
    void start() override;

private:
    Routine addScene();
};

}  // namespace ovandrel
