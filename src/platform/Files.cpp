/*
 * Judges a file name by its text alone, without looking at the disk, and logs each one it refuses.
 */
#include "platform/Files.h"

#include "base/Log.h"

namespace ovandrel {
namespace {

bool insideFolder(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    while (!name.empty()) {
        const std::size_t slash = name.find('/');
        const std::string_view part = name.substr(0, slash);
        // Every part between slashes is checked, so "a//b", "a/./b" and "a/../b" fail, while "..a"
        // is an ordinary name and passes.
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        name.remove_prefix(slash + 1);
        if (name.empty()) return false;  // a trailing slash names a folder
    }
    return true;
}

}  // namespace

bool Files::acceptable(std::string_view name) {
    if (insideFolder(name)) return true;
    logs::warning("Refused the file name \"{}\": it does not stay inside the data folder", name);
    return false;
}

}  // namespace ovandrel
