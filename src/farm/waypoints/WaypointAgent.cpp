/*
 * Walks an object along a chain of waypoints and turns it to the destination's own bearing at the
 * end. `SetPath` asks `GetPath` for the nodes and `update` moves from one to the next each frame.
 * The search keeps its distances and back links on the shared nodes, so every search overwrites
 * the last; the finished path is therefore copied into the agent.
 */
#include "farm/waypoints/WaypointAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "farm/waypoints/Waypoint.h"
#include "farm/waypoints/WaypointController.h"

namespace ovandrel::WaypointSystem {
namespace {

Vec3 placeOf(const Waypoint& node) {
    return node.transform().position();
}

/// The turn from `from` to `to`, the short way round, in degrees from -180 to 180.
float turnBetween(float from, float to) {
    // From 350 to 10 the difference is -340, which becomes a turn of 20; from 10 to 350 it is 340,
    // which becomes -20.
    const float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) return turn - 360;
    if (turn < -180) return turn + 360;
    return turn;
}

bool contains(const std::vector<Waypoint*>& list, const Waypoint* node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}

}  // namespace

void WaypointAgent::start() {
    // A waypoint set beforehand is kept. Otherwise the nearest registered node is taken, and with
    // none registered the agent has no start, so `GetPath` finds nothing.
    if (!currentWaypoint) {
        const Vec3 here = transform().position();
        Waypoint* nearest = nullptr;
        for (const Handle<Waypoint>& node : WaypointController::Nodes()) {
            Waypoint* each = node.get();
            if (each && (!nearest || squaredLength(placeOf(*each) - here) < squaredLength(placeOf(*nearest) - here))) {
                nearest = each;
            }
        }
        currentWaypoint = nearest;
    }
    // Keeps `update` idle until a path is set.
    arrived = true;
}

void WaypointAgent::SetPath(std::string_view target) {
    SetPath(WaypointController::instance().getWaypointByName(target));
}

void WaypointAgent::SetPath(Waypoint* target) {
    auto found = GetPath(target);
    if (!found) {
        // An agent under way still finishes its current leg, then finds the path empty and ends
        // there.
        path.clear();
        return;
    }
    path = std::move(*found);
    // If the agent is already heading for the new path's second node, it carries on instead of
    // first going back to the node it left.
    pathIdx = !arrived && path.size() >= 2 && path[1] == nextWaypoint ? 1 : 0;
    destinationWaypoint = target;
    arrived = false;
    nextWaypoint = path[pathIdx];
}

std::optional<std::vector<Handle<Waypoint>>> WaypointAgent::GetPath(Waypoint* target) const {
    Waypoint* start = currentWaypoint.get();
    if (!target || !start) return std::nullopt;
    if (target == start) return std::vector<Handle<Waypoint>>{target};

    WaypointController& controller = WaypointController::instance();
    controller.ResetAllNodes();
    // The loop runs until the target has a predecessor, so a link left from an earlier search
    // would end it at once.
    target->cameFrom = nullptr;
    start->distance = 0;
    std::vector<Waypoint*> open;
    std::vector<Waypoint*> closed;
    for (Waypoint* w = start; !target->cameFrom;) {
        for (const Handle<Waypoint>& link : w->neighbor) {
            Waypoint* n = link.get();
            if (!n) continue;
            const float through = w->distance + magnitude(placeOf(*n) - placeOf(*w));
            // A node reached before is linked anew only when this way to it is shorter.
            if (!n->cameFrom || through < n->distance) {
                n->cameFrom = w;
                n->distance = through;
            }
            if (!contains(open, n) && !contains(closed, n)) open.push_back(n);
        }
        if (target->cameFrom) break;
        closed.push_back(w);
        std::erase(open, w);
        // No node is left to try, so the links do not lead to the target.
        if (open.empty()) return std::nullopt;
        // Nodes are taken in the order they were found, not by distance.
        w = open.front();
    }

    // Each step back follows a strictly shorter distance, so the walk ends at the start; the bound only guards it.
    start->cameFrom = nullptr;
    std::vector<Handle<Waypoint>> result;
    for (Waypoint* at = target; at; at = at->cameFrom.get()) {
        if (result.size() > controller.nodes.size()) return std::nullopt;
        result.push_back(at);
    }
    // The links were followed back from the target, so the list is turned round to begin at the
    // start.
    std::reverse(result.begin(), result.end());
    return result;
}

void WaypointAgent::turnTowards(float degrees) {
    const float now = transform().rotation();
    // Turns by a share of what remains, so it slows as it nears the bearing, and the clamp keeps a
    // long frame from overshooting. This is why arrival accepts a small remaining angle.
    transform().setRotation(now + turnBetween(now, degrees) * clamp01(time().delta() * rotationSpeed));
}

void WaypointAgent::update() {
    if (arrived || speed <= 0 || !nextWaypoint) return;
    Vec3 d = placeOf(*nextWaypoint) - transform().position();
    if (magnitude(d) <= stoppingDistance) {
        currentWaypoint = nextWaypoint;
        // `pathIdx` names the node to hand out next, so reaching the size means the node just
        // reached was the last. `arrived` waits until the final turn is done as well.
        if (pathIdx >= path.size()) {
            const float bearing = destinationWaypoint ? destinationWaypoint->transform().rotation() : 0;
            if (std::abs(turnBetween(transform().rotation(), bearing)) > kArrivalAngle) {
                turnTowards(bearing);
            } else {
                arrived = true;
            }
            return;
        }
        nextWaypoint = path[pathIdx];
        ++pathIdx;
        if (!nextWaypoint) return;
        d = placeOf(*nextWaypoint) - transform().position();
    }
    const float length = magnitude(d);
    // The step is cut to the distance left, so a fast agent or a long frame lands on the node and
    // not beyond it.
    transform().setPosition(transform().position() + normalized(d) * std::min(speed * time().delta(), length));
    // Standing exactly on the node gives no direction, and the heading is left alone.
    if (length > 0) turnTowards(std::atan2(d.y, d.x) * 180 / kPi);
}

}  // namespace ovandrel::WaypointSystem
