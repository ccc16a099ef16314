#pragma once

namespace ovandrel {

class GameObject;
class Transform;

/// The missions panel: a card with the current mission and its progress, or the tutorial's hint for the stage it
/// stands at, and the buttons that replay the parts of the tutorial already reached. Built hidden.
GameObject& addMissionPanel(Transform& panels);

}  // namespace ovandrel
