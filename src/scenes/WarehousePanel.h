#pragma once

namespace ovandrel {

class GameObject;
class Transform;

/// Lays out the warehouse's panel, hidden: eight pallet slots of a page, the page buttons, the sell and upgrade
/// buttons, and the tooltip that tells what a pallet holds.
GameObject& addWarehousePanel(Transform& panels);

}  // namespace ovandrel
