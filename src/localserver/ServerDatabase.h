#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <filesystem>
#include <functional>
#include <mutex>

namespace ovandrel {

/// The accounts of the local server: one SQLite file in the data folder. Every request runs as one transaction,
/// committed before its answer leaves, so a kill at any moment loses no answered request.
class ServerDatabase {
public:
    static constexpr int kSchemaVersion = 1;

    explicit ServerDatabase(const std::filesystem::path& file);

    /// Runs `work` alone, inside a transaction that commits when it returns and rolls back when it throws.
    template <class Work>
    auto transaction(Work&& work) -> decltype(work(std::declval<SQLite::Database&>())) {
        std::lock_guard lock{mutex_};
        SQLite::Transaction transaction{db_};
        if constexpr (std::is_void_v<decltype(work(db_))>) {
            work(db_);
            transaction.commit();
        } else {
            auto result = work(db_);
            transaction.commit();
            return result;
        }
    }

    int schemaVersion();

private:
    void migrate();

    std::mutex mutex_;
    SQLite::Database db_;
};

}  // namespace ovandrel
