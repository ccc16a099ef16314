#pragma once

namespace ovandrel {

class Scene;
struct FarmInterface;

/// Puts the farm's start-up object on the ranch with what it shows: the weather and famine overlays under the
/// display, the cross for a blocked feed, the owned items' display objects and the item templates; and ties it to
/// the farm log, the reminders and the barn's capacity.
void addSheepSpawner(Scene& scene, const FarmInterface& farm);

}  // namespace ovandrel
