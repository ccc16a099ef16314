#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ovandrel {

/// Files of the game's data folder, named relative to it, such as "1234.png" or "cache/1234.png". A name that is
/// empty, absolute or that climbs out with ".." is refused: nothing is read or written and a warning is logged.
class Files {
public:
    virtual ~Files() = default;

    virtual bool exists(std::string_view name) const = 0;
    /// The whole contents, or nothing when the file is missing or unreadable.
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    /// Replaces the file whole, or leaves it as it was and returns false.
    virtual bool write(std::string_view name, std::string_view bytes) = 0;
    /// True when the file is gone afterwards, also when it was never there.
    virtual bool remove(std::string_view name) = 0;

    /// Whether a name stays inside the folder; logs a warning when not.
    static bool acceptable(std::string_view name);
};

}  // namespace ovandrel
