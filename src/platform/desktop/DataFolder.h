#pragma once

#include <filesystem>
#include <optional>

namespace ovandrel {

/// The folder that holds everything the game keeps on this computer. Only one copy of the game may use a folder at a
/// time: the first holds a lock on it until it ends.
class DataFolder {
public:
    /// Opens the folder given, or the user's own when none is; makes it, readable by the owner only, when missing.
    /// Throws `std::runtime_error` with a message for the player when it cannot be made or another copy uses it.
    static DataFolder open(const std::optional<std::filesystem::path>& given = std::nullopt);

    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&& other) noexcept;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    DataFolder(std::filesystem::path path, int lock) : path_(std::move(path)), lock_(lock) {}

    std::filesystem::path path_;
    int lock_ = -1;
};

}  // namespace ovandrel
