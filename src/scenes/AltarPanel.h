#pragma once

namespace ovandrel {

class GameObject;
class Transform;

/// Lays out the altar's panel, hidden: the grown sheep on offer with the button to the next one, and the offering
/// and upgrade buttons.
GameObject& addAltarPanel(Transform& panels);

}  // namespace ovandrel
