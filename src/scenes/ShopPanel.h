#pragma once

namespace ovandrel {

class GameObject;
class Scene;
class Transform;
struct FarmInterface;

/// The shop and the feed shop, the ad card and the balloon, on the farm: the bottom bar's "shop" and "feed" buttons
/// open the two panels, and the shops' rewards and reminders are connected.
void addShopPanels(Scene& scene, const FarmInterface& farm);

/// The shop: three tabs, for drawing lambs, for farm items and decorations, and for changing gems into coins.
GameObject& addShopPanel(Transform& panels);

}  // namespace ovandrel
