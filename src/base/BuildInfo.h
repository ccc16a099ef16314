#pragma once

namespace ovandrel {

/// The game's own name and version, as the command line and the title screen show them.
inline constexpr const char* kGameName = "Ovandrel";
inline constexpr const char* kGameVersion = "1.0.0";

}  // namespace ovandrel
