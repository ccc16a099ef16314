/*
 * Keeps one lazily made list of waypoint handles and walks it to clear cameFrom links or to find a
 * waypoint by name, passing over handles that yield null.
 */
#include "farm/waypoints/WaypointController.h"

#include "engine/GameObject.h"
#include "farm/waypoints/Waypoint.h"

namespace ovandrel::WaypointSystem {

WaypointController& WaypointController::instance() {
    if (!_instance) _instance = std::make_unique<WaypointController>();
    return *_instance;
}

void WaypointController::Release() {
    _instance.reset();
}

void WaypointController::ResetAllNodes() {
    for (const Handle<Waypoint>& node : nodes) {
        if (Waypoint* each = node.get()) each->cameFrom = nullptr;
    }
}

Waypoint* WaypointController::getWaypointByName(std::string_view str) const {
    for (const Handle<Waypoint>& node : nodes) {
        // The null test comes first because the name is asked of the waypoint itself.
        if (Waypoint* each = node.get(); each && each->gameObject().name() == str) return each;
    }
    return nullptr;
}

}  // namespace ovandrel::WaypointSystem
