#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace ovandrel {

/// One account's named counters in one book: "stats" (balances, level, tutorial stage...), "item" (goods,
/// decorations, extras), "achieve" (achievement counters) and "gallery" (breeds sold). Every change checks that
/// the amount is positive, that a spending can be paid and that no sum leaves the range the client keeps.
class Ledger {
public:
    static constexpr std::int64_t kLargest = 2147483647;

    Ledger(SQLite::Database& db, std::int64_t pid, std::string book);

    std::int64_t get(std::string_view key) const;
    bool has(std::string_view key) const;
    void set(std::string_view key, std::int64_t value);
    /// Refused unless `amount` is above 0 and the sum stays in range.
    void add(std::string_view key, std::int64_t amount);
    /// As `add`, for counters the client raises by 0 as well.
    void addAllowingZero(std::string_view key, std::int64_t amount);
    /// Refused unless `amount` is above 0 and the counter holds it. A counter of goods that reaches 0 is removed.
    void spend(std::string_view key, std::int64_t amount);
    /// Every counter of the book, in the order they were first made.
    Json all() const;

private:
    void write(std::string_view key, std::int64_t value);

    SQLite::Database& db_;
    std::int64_t pid_;
    std::string book_;
};

}  // namespace ovandrel
