#pragma once

namespace ovandrel {

class Scene;

/// Scene 2, the farm: the ranch with the plots above it and the barn beside it, the world camera that pans across
/// the ranch, the touch receiver beneath the interface, and the zones with their two buttons.
void buildFarmScene(Scene& scene);

}  // namespace ovandrel
