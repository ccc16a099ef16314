/*
 * Maps names to paths under one folder and leaves the reading and writing of bytes to AtomicFile.
 * Each operation first asks acceptable about the name, and failures come back as false or nothing,
 * with disk errors in reads, writes and deletions logged.
 */
#include "platform/desktop/FolderFiles.h"

#include "base/Log.h"
#include "platform/desktop/AtomicFile.h"

namespace ovandrel {

bool FolderFiles::exists(std::string_view name) const {
    std::error_code error;
    return acceptable(name) && std::filesystem::is_regular_file(folder_ / name, error);
}

std::optional<std::string> FolderFiles::read(std::string_view name) const {
    // A missing file or a folder of that name gives nothing without a warning; only a failed read
    // is logged.
    if (!exists(name)) return std::nullopt;
    std::string error;
    auto contents = AtomicFile::read(folder_ / name, error);
    if (!contents) logs::warning("File not read: {}", error);
    return contents;
}

bool FolderFiles::write(std::string_view name, std::string_view bytes) {
    if (!acceptable(name)) return false;
    const std::filesystem::path path = folder_ / name;
    std::error_code made;
    // A folder that already exists is no error, so made is set only when the path cannot be made.
    std::filesystem::create_directories(path.parent_path(), made);
    const std::string error =
        made ? "cannot make " + path.parent_path().string() + ": " + made.message() : AtomicFile::write(path, bytes);
    if (error.empty()) return true;
    logs::warning("File not written: {}", error);
    return false;
}

bool FolderFiles::remove(std::string_view name) {
    if (!acceptable(name)) return false;
    std::error_code error;
    // Deleting a file that is not there sets no error and counts as success.
    std::filesystem::remove(folder_ / name, error);
    if (!error) return true;
    logs::warning("File not deleted: {}: {}", (folder_ / name).string(), error.message());
    return false;
}

}  // namespace ovandrel
