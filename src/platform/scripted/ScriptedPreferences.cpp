/*
 * A failed store keeps the previous entries and is not counted.
 */
#include "platform/scripted/ScriptedPreferences.h"

namespace ovandrel {

bool ScriptedPreferences::store(const Entries& entries) {
    if (failing_) return false;
    stored_ = entries;
    ++stores_;
    return true;
}

}  // namespace ovandrel
