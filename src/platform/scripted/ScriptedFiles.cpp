/*
 * Holds the files in a map from name to bytes, and checks each name with `acceptable` first, so a
 * refused name reads as missing.
 */
#include "platform/scripted/ScriptedFiles.h"

namespace ovandrel {

bool ScriptedFiles::exists(std::string_view name) const {
    return acceptable(name) && files_.find(name) != files_.end();
}

std::optional<std::string> ScriptedFiles::read(std::string_view name) const {
    if (!exists(name)) return std::nullopt;
    return files_.find(name)->second;
}

bool ScriptedFiles::write(std::string_view name, std::string_view bytes) {
    // A failed write leaves the earlier contents as they were.
    if (!acceptable(name) || failing_) return false;
    files_.insert_or_assign(std::string(name), std::string(bytes));
    return true;
}

bool ScriptedFiles::remove(std::string_view name) {
    if (!acceptable(name)) return false;
    const auto found = files_.find(name);
    // Removing a missing file still succeeds; false means only a refused name.
    if (found != files_.end()) files_.erase(found);
    return true;
}

}  // namespace ovandrel
