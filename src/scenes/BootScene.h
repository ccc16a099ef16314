#pragma once

namespace ovandrel {

class Scene;

/// Scene 0, the title: the meadow, the logo in the player's language, the version, and the place where the login
/// choices appear.
void buildBootScene(Scene& scene);

}  // namespace ovandrel
