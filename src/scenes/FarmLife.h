#pragma once

namespace ovandrel {

class Scene;
struct FarmInterface;

/// What lives on the farm besides the sheep: the feeds and the feeder bowl that are placed on it, the feed bar that
/// the bottom bar's feed button opens, the season's look, the decorations and the farm character walking the ranch.
void addFarmLife(Scene& scene, const FarmInterface& farm);

}  // namespace ovandrel
