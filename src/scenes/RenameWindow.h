#pragma once

namespace ovandrel {

class GameObject;
class Transform;

/// The window in which the player gives the farm a new name: the name as it stands, ready to be typed over, and the
/// button that asks to keep the new one. Starts hidden.
GameObject& addRenameWindow(Transform& parent);

}  // namespace ovandrel
