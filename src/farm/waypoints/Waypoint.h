#pragma once

#include <vector>

#include "base/Handle.h"
#include "engine/MBehaviour.h"

namespace ovandrel::WaypointSystem {

/// A node of a walking graph at its object's place. Its links lead one way, to the neighbours it names.
class Waypoint : public MBehaviour {
public:
    std::vector<Handle<Waypoint>> neighbor;
    /// The path length from the start of the current search.
    float distance = 0;
    /// The node before this one on the current search's tree.
    Handle<Waypoint> cameFrom;

protected:
    void awake() override;
};

}  // namespace ovandrel::WaypointSystem
