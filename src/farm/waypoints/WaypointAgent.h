#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Handle.h"
#include "engine/MBehaviour.h"

namespace ovandrel::WaypointSystem {

class Waypoint;

/// Walks its object through the waypoint graph to a destination at a steady speed, turning towards where it goes
/// and, at the end, towards the destination's own bearing.
class WaypointAgent : public MBehaviour {
public:
    /// Turned to within this many degrees of the destination's bearing, the agent has arrived.
    static constexpr float kArrivalAngle = 1;

    Handle<Waypoint> currentWaypoint;
    Handle<Waypoint> destinationWaypoint;
    Handle<Waypoint> nextWaypoint;
    std::vector<Handle<Waypoint>> path;
    std::size_t pathIdx = 0;
    bool arrived = false;
    /// Units per second; 0 or less holds the agent still.
    float speed = 2;
    float rotationSpeed = 3.8f;
    /// How near a waypoint counts as reached.
    float stoppingDistance = 0.2f;

    bool IsMoving() const { return !arrived; }

    /// Sets out for the waypoint of that name; an unknown name counts as one that cannot be reached.
    void SetPath(std::string_view target);
    /// Sets out for `target`; when it cannot be reached the path is cleared and nothing else changes.
    void SetPath(Waypoint* target);
    /// The first path found through the graph from the current waypoint, start first; none when there is none.
    std::optional<std::vector<Handle<Waypoint>>> GetPath(Waypoint* target) const;

protected:
    void start() override;
    void update() override;

private:
    void turnTowards(float degrees);
};

}  // namespace ovandrel::WaypointSystem
