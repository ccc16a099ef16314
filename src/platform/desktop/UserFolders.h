#pragma once

#include <filesystem>

namespace ovandrel {

/// Where the user's desktop keeps things, by the freedesktop conventions.
class UserFolders {
public:
    /// The game's own folder in the user's data home: $XDG_DATA_HOME/ovandrel, or ~/.local/share/ovandrel.
    static std::filesystem::path gameData();
    /// The user's pictures folder as the desktop names it, or ~/Pictures.
    static std::filesystem::path pictures();
};

}  // namespace ovandrel
