#pragma once

namespace ovandrel {

struct FarmInterface;

/// Lays out the panels of the farm's production buildings (workshop, warehouse, altar, breeding room) and of the
/// farmhouse under the farm's panels, and names them to the plot controller for the buildings that open them.
void addProductionPanels(const FarmInterface& farm);

}  // namespace ovandrel
