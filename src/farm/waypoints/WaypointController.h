#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/Handle.h"

namespace ovandrel::WaypointSystem {

class Waypoint;

/// Knows every waypoint made since it was, in the order they were made.
class WaypointController {
public:
    std::vector<Handle<Waypoint>> nodes;

    /// Made, with no nodes, on first use.
    static WaypointController& instance();
    /// Forgets the controller; the next use starts with no nodes.
    static void Release();

    static std::vector<Handle<Waypoint>>& Nodes() { return instance().nodes; }
    static void setNodes(std::vector<Handle<Waypoint>> nodes) { instance().nodes = std::move(nodes); }

    /// Forgets every node's place on the last search's tree.
    void ResetAllNodes();
    /// The first node whose object has that name, or none.
    Waypoint* getWaypointByName(std::string_view str) const;

private:
    static inline std::unique_ptr<WaypointController> _instance;
};

}  // namespace ovandrel::WaypointSystem
