#pragma once

#include <string>
#include <vector>

#include "base/Math.h"
#include "engine/Picture.h"

namespace ovandrel {

/// One look of a rig, worked out from its data: for every part of the rig the drawing it shows at rest (none: the
/// part is left out), where it sits and how large, in the units of the drawings, and its colours.
struct RigLook {
    struct Part {
        /// Resource name; empty when the part is not drawn.
        std::string file;
        Vec2 position{0};
        Vec2 scale{1};
        /// Only the slots that the part's drawings use, so that looks alike in a part share its raster.
        ColorSwaps swaps;
    };

    /// The template id or character id that it was made for.
    std::string id;
    std::string layout;
    /// The folder that "{character}" stands for in the rig's file names; empty for sheep.
    std::string character;
    /// By index of the rig's parts.
    std::vector<Part> parts;
    float opacity = 1;

    /// A file name of the rig with this look's folder in it.
    std::string resolve(const std::string& file) const;
};

}  // namespace ovandrel
