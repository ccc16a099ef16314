#pragma once

namespace ovandrel {

class GameObject;
class Transform;

/// Lays out the farmhouse's panel, hidden: the profile picture and the sales, the favourite breed's portrait and its
/// lines, the farmhouse's rank with the price and time of the next, the upgrade buttons, the account links and the
/// sharing buttons.
GameObject& addProfilePanel(Transform& panels);

}  // namespace ovandrel
