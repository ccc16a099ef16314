#pragma once

namespace ovandrel {

class Scene;
class SnowPlacer;
class Transform;

/// The farm's dressing: the object templates of the decorations and of the winter's snow, the new year's garlands,
/// the blossom, the figures of the farm characters, and the component that puts them on and takes them off over the
/// ranch's own trees, bushes and fence. Goes on once the ranch and the speaker's window are laid out.
SnowPlacer& addFarmDressing(Scene& scene, Transform& interface);

}  // namespace ovandrel
