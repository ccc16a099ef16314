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
    /// A sheep finished the step that moves the tutorial to this stage; the tutorial runs it.
    static inline Signal<int> tutorialStage;
    /// Whether the warehouse has no room for a harvest; without an answer it has room.
    static inline std::function<bool()> warehouseFull;

    static bool WarehouseFull() { return warehouseFull && warehouseFull(); }
};

}  // namespace ovandrel
