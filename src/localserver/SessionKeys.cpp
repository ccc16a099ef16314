/*
 * Keeps a bounded table of ciphers in order of last use, under one mutex. The map finds an entry
 * by index, the list holds the indices by recency, and each entry remembers its own place in the
 * list, so a lookup moves it to the front without a search.
 */
#include "localserver/SessionKeys.h"

namespace ovandrel {

SessionKeys::SessionKeys(std::size_t capacity, std::int64_t firstIndex)
    : capacity_(capacity < 1 ? 1 : capacity), next_(firstIndex) {}

std::int64_t SessionKeys::add(SessionCipher cipher) {
    std::lock_guard lock{mutex_};
    // The capacity is at least 1, so a full table has a last element to drop.
    if (entries_.size() >= capacity_) {
        entries_.erase(order_.back());
        order_.pop_back();
    }
    const std::int64_t index = next_++;
    order_.push_front(index);
    entries_.emplace(index, Entry{std::move(cipher), order_.begin()});
    return index;
}

std::optional<SessionCipher> SessionKeys::find(std::int64_t index) {
    std::lock_guard lock{mutex_};
    const auto found = entries_.find(index);
    if (found == entries_.end()) return std::nullopt;
    // Splicing relinks the node without copying it, so the stored iterator stays valid.
    order_.splice(order_.begin(), order_, found->second.place);
    return found->second.cipher;
}

std::size_t SessionKeys::size() const {
    std::lock_guard lock{mutex_};
    return entries_.size();
}

}  // namespace ovandrel
