#pragma once

namespace ovandrel {

class GameObject;
class Transform;

/// The panel of one building: its picture and description at its rank, the price and time of the next rank, the
/// countdown of a running step, and the buttons that fit its state.
GameObject& addBuildingPanel(Transform& panels);

}  // namespace ovandrel
