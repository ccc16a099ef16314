#pragma once

namespace ovandrel {

class Camera;
class Transform;

/// Lays out the farm's head-up display on the farm's interface and puts the farm controller on it: the level
/// badge and name plate with the experience bar at the top left, the coin and gem pills at the top right, and the
/// bar of round panel buttons along the bottom.
void addFarmHud(Transform& interface, const Camera& camera);

}  // namespace ovandrel
