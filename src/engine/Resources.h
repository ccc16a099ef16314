#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ovandrel {

/// The game's resource folder: `resources/` beside the program unless set otherwise. Names are relative paths with
/// forward slashes, such as "Art/Sheep/body.svg"; a name that is absolute or climbs out with ".." is refused, since
/// parts of names come from data.
class Resources {
public:
    static void setRoot(std::filesystem::path root);
    static const std::filesystem::path& root();

    /// The file for `name`, or none when the name is refused.
    static std::optional<std::filesystem::path> locate(std::string_view name);
    /// The whole file, or none when it is missing, unreadable or refused.
    static std::optional<std::string> read(std::string_view name);
};

}  // namespace ovandrel
