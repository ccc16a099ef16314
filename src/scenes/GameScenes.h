#pragma once

namespace ovandrel {

class SceneManager;

/// The game's scenes by build index.
inline constexpr int kBootScene = 0;
inline constexpr int kProgressScene = 1;
inline constexpr int kFarmScene = 2;
inline constexpr int kIntroScene = 3;

/// Makes every scene of the game known to `scenes`.
void registerGameScenes(SceneManager& scenes);

}  // namespace ovandrel
