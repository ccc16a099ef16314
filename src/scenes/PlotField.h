#pragma once

#include "base/Math.h"

namespace ovandrel {

class Scene;
struct FarmInterface;

/// The plot field above the ranch: the fifteen plots where the world's layout places them, their markers, the floating
/// countdown tags under the display, the plot controller, the building catalogue and the building panel, and the
/// display's build button, which takes the view up to the plots.
void addBuildings(Scene& scene, const FarmInterface& farm);

/// The world box that the plots take with the tallest building, their markers and their tags.
Rect plotFieldBox();

}  // namespace ovandrel
