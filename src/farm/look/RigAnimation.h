#pragma once

#include <memory>

namespace ovandrel {

class Rig;
struct AnimatorController;
struct RigLook;

/// The rig's clips as the engine's animator plays them on the objects of one look: one state a clip, chosen by the
/// rig's boolean parameters in their order of priority, and every clip putting back what another one moves.
class RigAnimation {
public:
    /// Made once for each layout and set of resting drawings, and shared by every look that has them.
    static std::shared_ptr<const AnimatorController> controller(const Rig& rig, const RigLook& look);
};

}  // namespace ovandrel
