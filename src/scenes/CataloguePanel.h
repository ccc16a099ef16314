#pragma once

namespace ovandrel {

class GameObject;
class Transform;

/// The building catalogue, opened by a tap on bought, empty land: a card for each building type that can be put up,
/// and below them the chosen type's picture, description, price and construction time with its build button.
GameObject& addCataloguePanel(Transform& panels);

}  // namespace ovandrel
