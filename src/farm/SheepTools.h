#pragma once

#include "base/Handle.h"
#include "engine/GameObject.h"

namespace ovandrel {

/// The farm's hand tools that a sheep borrows while it is handled: the petting comb and hand, two milk bottles and
/// two pairs of shears. A tool is in use while it is shown. The farm scene sets them; a tool it lacks is never free.
struct SheepTools {
    Handle<GameObject> petComb;
    Handle<GameObject> petHand;
    Handle<GameObject> milk;
    Handle<GameObject> milk2;
    Handle<GameObject> woolShear;
    Handle<GameObject> woolShear2;

    static SheepTools& shared();

    static bool inUse(const Handle<GameObject>& tool) { return !tool || tool->activeSelf(); }
};

}  // namespace ovandrel
