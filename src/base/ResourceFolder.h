#pragma once

#include <filesystem>

namespace ovandrel {

/// Where the game's resources lie: beside the program when it runs from its build folder, else in the installed
/// share folder beside the program's `bin` (`../share/ovandrel/resources`).
std::filesystem::path resourceFolder();

}  // namespace ovandrel
