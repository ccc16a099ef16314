#pragma once

namespace ovandrel {

class GameObject;
class Transform;

/// Lays out the breeding room's panel, hidden: the ram and the ewe on offer side by side, each with the button to
/// the next one, the price and time of the pair, the countdown, the breed or collect button and the upgrade button.
GameObject& addBreedingPanel(Transform& panels);

}  // namespace ovandrel
