#pragma once

namespace ovandrel {

struct FarmInterface;

/// Lays out the panels of the farm's sheep trade under the farm's panels, hidden: the inspection panel, which a
/// tapped sheep opens through the farm controller, and the sold panel that follows a sale.
void addSheepPanels(const FarmInterface& farm);

}  // namespace ovandrel
