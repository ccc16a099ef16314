#pragma once

namespace ovandrel {

class Scene;
struct FarmInterface;

/// The tutorial of a new farm and the missions that follow it: the tutorial's controller over the farm, the
/// missions panel behind the display's "mission" button, and the farm news that both listen to.
void addFarmTutorial(Scene& scene, const FarmInterface& farm);

}  // namespace ovandrel
