#pragma once

#include <vector>

#include "base/Handle.h"
#include "engine/Routine.h"

namespace ovandrel {

class UiSprite;

/// A breed's star rating as the sheep panels show it: the stars go clear, and after a short pause the earned ones
/// fade in one after another. The rest stay clear.
class StarFade {
public:
    static constexpr float kPause = 0.5f;
    /// Each star takes about 0.42 seconds.
    static constexpr float kSpeed = 2.368421f;

    using Stars = std::vector<Handle<UiSprite>>;

    /// The fade for `rank` stars, to run as a routine of the panel that shows them. A rank beyond the row lights
    /// the whole row.
    static Routine play(Stars stars, int rank);
};

}  // namespace ovandrel
