#pragma once

#include "flow/SceneNumbers.h"

namespace ovandrel {

class SceneManager;

/// Makes every scene of the game known to `scenes`.
void registerGameScenes(SceneManager& scenes);

}  // namespace ovandrel
