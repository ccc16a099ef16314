/*
 * Finds the resources relative to the running executable, which Linux names through
 * `/proc/self/exe`; if that link cannot be read, the path is relative to the working directory.
 */
#include "base/ResourceFolder.h"

#include <system_error>

namespace ovandrel {

std::filesystem::path resourceFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "resources";
    std::filesystem::path beside = program.parent_path() / "resources";
    if (std::filesystem::is_directory(beside, error)) return beside;
    const std::filesystem::path installed = program.parent_path().parent_path() / "share" / "ovandrel" / "resources";
    // With neither folder present, the path beside the program is returned, so callers may get one
    // that does not exist.
    return std::filesystem::is_directory(installed, error) ? installed : beside;
}

}  // namespace ovandrel
