#pragma once

namespace ovandrel {

class GameObject;
class Transform;

/// Lays out the workshop's panel, hidden: the product being made and its price and time, the status, the five grade
/// buttons with the switch between the spinning workshop's two lines, the order buttons or the collect button, and
/// the upgrade button.
GameObject& addWorkshopPanel(Transform& panels);

}  // namespace ovandrel
