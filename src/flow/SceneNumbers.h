#pragma once

namespace ovandrel {

// The game's scenes by build index.
inline constexpr int kBootScene = 0;
inline constexpr int kProgressScene = 1;
inline constexpr int kFarmScene = 2;
inline constexpr int kIntroScene = 3;

/// The scene of the sound objects, added on top of the boot scene by name.
inline constexpr int kAudioSceneIndex = 4;
inline constexpr const char* kAudioScene = "audio";

}  // namespace ovandrel
