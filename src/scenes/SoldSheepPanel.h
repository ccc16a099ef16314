#pragma once

namespace ovandrel {

class GameObject;
class Transform;

/// Lays out the sold panel, hidden: the sheep's name on the banner, its portrait, breed and stars, the price it
/// fetched beside a coin, and a button that closes the panel.
GameObject& addSoldSheepPanel(Transform& panels);

}  // namespace ovandrel
