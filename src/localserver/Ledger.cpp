/*
 * Keeps named integer counters for one account, grouped into books, with one database row per key.
 * Reads treat a missing key as zero. Changes are checked against the allowed range or the amount
 * held, and a failed check throws a refusal before anything is written. Additions and spending
 * read the current value and then write the new one, so they rely on nothing else changing the row
 * in between.
 */
#include "localserver/Ledger.h"

#include <SQLiteCpp/Statement.h>

#include "localserver/Refusal.h"

namespace ovandrel {

Ledger::Ledger(SQLite::Database& db, std::int64_t pid, std::string book) : db_(db), pid_(pid), book_(std::move(book)) {}

std::int64_t Ledger::get(std::string_view key) const {
    SQLite::Statement query{db_, "SELECT value FROM counter WHERE pid = ? AND book = ? AND key = ?"};
    query.bind(1, pid_);
    query.bind(2, book_);
    query.bind(3, std::string{key});
    return query.executeStep() ? query.getColumn(0).getInt64() : 0;
}

// Tells a key stored with value 0 from one that was never stored, which get cannot do.
bool Ledger::has(std::string_view key) const {
    SQLite::Statement query{db_, "SELECT 1 FROM counter WHERE pid = ? AND book = ? AND key = ?"};
    query.bind(1, pid_);
    query.bind(2, book_);
    query.bind(3, std::string{key});
    return query.executeStep();
}

// Does no range check, so callers must validate first. A new key takes the next position in its
// book, while an existing key keeps its place and only changes value. The inner ?1 and ?2 reuse
// the first two bound values, which is why four binds are enough.
void Ledger::write(std::string_view key, std::int64_t value) {
    SQLite::Statement query{db_,
                            "INSERT INTO counter (pid, book, key, value, position) VALUES (?, ?, ?, ?, "
                            "(SELECT COALESCE(MAX(position), 0) + 1 FROM counter WHERE pid = ?1 AND book = ?2)) "
                            "ON CONFLICT (pid, book, key) DO UPDATE SET value = excluded.value"};
    query.bind(1, pid_);
    query.bind(2, book_);
    query.bind(3, std::string{key});
    query.bind(4, value);
    query.exec();
}

void Ledger::set(std::string_view key, std::int64_t value) {
    if (value < -kLargest || value > kLargest) throw Refusal("Value out of range");
    write(key, value);
}

void Ledger::add(std::string_view key, std::int64_t amount) {
    if (amount <= 0) throw Refusal("Amount must be positive");
    addAllowingZero(key, amount);
}

// Limits both the amount and the resulting sum: an amount within range is still refused if it
// would lift the counter above kLargest.
void Ledger::addAllowingZero(std::string_view key, std::int64_t amount) {
    if (amount < 0 || amount > kLargest) throw Refusal("Amount out of range");
    const std::int64_t sum = get(key) + amount;
    if (sum > kLargest) throw Refusal("Amount out of range");
    write(key, sum);
}

void Ledger::spend(std::string_view key, std::int64_t amount) {
    if (amount <= 0 || amount > kLargest) throw Refusal("Amount must be positive");
    const std::int64_t held = get(key);
    if (held < amount) throw Refusal("Not enough " + std::string{key});
    // In the "item" book a counter spent to zero is deleted, so it drops out of all() and has()
    // turns false. Holding 3 and spending 3 removes the row; other books keep it at 0. An item
    // gained again later is placed last.
    if (held == amount && book_ == "item") {
        SQLite::Statement erase{db_, "DELETE FROM counter WHERE pid = ? AND book = ? AND key = ?"};
        erase.bind(1, pid_);
        erase.bind(2, book_);
        erase.bind(3, std::string{key});
        erase.exec();
        return;
    }
    write(key, held - amount);
}

// Keys come out in the order they were first stored, following position.
Json Ledger::all() const {
    SQLite::Statement query{db_, "SELECT key, value FROM counter WHERE pid = ? AND book = ? ORDER BY position"};
    query.bind(1, pid_);
    query.bind(2, book_);
    Json object = Json::object();
    while (query.executeStep()) object.set(query.getColumn(0).getString(), query.getColumn(1).getInt64());
    return object;
}

}  // namespace ovandrel
