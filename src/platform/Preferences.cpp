/*
 * Keeps the entries in memory and notes whether they changed since they were last stored; a flush
 * hands the whole set to the store function.
 */
#include "platform/Preferences.h"

namespace ovandrel {

bool Preferences::has(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

std::optional<std::string> Preferences::get(std::string_view key) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

void Preferences::set(std::string_view key, std::string value) {
    const auto found = entries_.find(key);
    // Setting an equal value does not count as a change, so it causes no write.
    if (found != entries_.end() && found->second == value) return;
    entries_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void Preferences::remove(std::string_view key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return;
    entries_.erase(found);
    changed_ = true;
}

bool Preferences::flush() {
    if (!changed_) return true;
    // A failed store leaves the mark in place, so the next flush tries again.
    if (!store(entries_)) return false;
    changed_ = false;
    return true;
}

}  // namespace ovandrel
