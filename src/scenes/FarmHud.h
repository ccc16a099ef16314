#pragma once

namespace ovandrel {

class Transform;

/// Lays out the farm's head-up display on the farm's interface and puts the farm controller on it: the level
/// badge and name plate with the experience bar at the top left, the coin and gem pills at the top right, and the
/// bar of round panel buttons along the bottom.
/// Goes on last, so that the display and its panels lie over the rest of the interface.
void addFarmHud(Transform& interface);

}  // namespace ovandrel
