/*
 * Enters each waypoint into the controller's node list as it awakes.
 */
#include "farm/waypoints/Waypoint.h"

#include "farm/waypoints/WaypointController.h"

namespace ovandrel::WaypointSystem {

void Waypoint::awake() {
    WaypointController::instance().nodes.push_back(this);
}

}  // namespace ovandrel::WaypointSystem
