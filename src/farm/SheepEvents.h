#pragma once

#include <functional>

#include "base/Signal.h"

namespace ovandrel {

class Sheep;

/// What the sheep tell the farm above them, and the one thing they ask of it; the farm controller connects them.
class SheepEvents {
public:
    /// Opens the inspection panel on the sheep.
    static inline Signal<Sheep&> inspect;
    /// A lamb grew up into an adult; a grown sheep evolved into another breed. The missions count them.
    static inline Signal<> lambGrown;
    static inline Signal<> sheepEvolved;
    /// Whether the warehouse has no room for a harvest; without an answer it has room.
    static inline std::function<bool()> warehouseFull;

    static bool WarehouseFull() { return warehouseFull && warehouseFull(); }
};

}  // namespace ovandrel
