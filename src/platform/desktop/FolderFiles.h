#pragma once

#include <filesystem>

#include "platform/Files.h"

namespace ovandrel {

/// The data folder's files on the disk. Writes are atomic and make the subfolders they need.
class FolderFiles final : public Files {
public:
    explicit FolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool remove(std::string_view name) override;

private:
    std::filesystem::path folder_;
};

}  // namespace ovandrel
