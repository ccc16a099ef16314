#pragma once

#include <vector>

namespace ovandrel {

class BuyFeedButton;
class GameObject;
class Transform;

/// The feed shop: a card for each of the nine feeds, with its picture, name and price.
struct FeedShopParts {
    GameObject& panel;
    std::vector<BuyFeedButton*> buttons;
};
FeedShopParts addFeedShopPanel(Transform& panels);

}  // namespace ovandrel
