#pragma once

#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "localserver/SessionCipher.h"

namespace ovandrel {

/// The session keys that clients have sent, by the key index each was given. The table is bounded: when it is
/// full, the key used longest ago makes room, so a flood of key exchanges cannot exhaust the memory.
class SessionKeys {
public:
    /// `firstIndex` lets each run hand out indices that an earlier run did not, so a stale index finds no key.
    SessionKeys(std::size_t capacity, std::int64_t firstIndex);

    /// Stores the cipher and returns its new index.
    std::int64_t add(SessionCipher cipher);
    /// The cipher of `index`, which counts as a use; nothing when the index is unknown or was dropped.
    std::optional<SessionCipher> find(std::int64_t index);
    std::size_t size() const;

private:
    using Order = std::list<std::int64_t>;
    struct Entry {
        SessionCipher cipher;
        Order::iterator place;
    };

    mutable std::mutex mutex_;
    std::size_t capacity_;
    std::int64_t next_;
    Order order_;  // Most recently used first.
    std::unordered_map<std::int64_t, Entry> entries_;
};

}  // namespace ovandrel
