/*
 * Opens the accounts' SQLite file, prepares the connection, then creates the tables in a new file
 * or checks the schema number of an existing one. schemaVersion and migrate take the same mutex as
 * transaction. That mutex is not recursive, so work running inside a transaction must not call
 * schemaVersion or start another transaction on this object.
 */
#include "localserver/ServerDatabase.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <stdexcept>

namespace ovandrel {
namespace {

// Runs only for a file without a meta table, so an edit here does not reach files that already
// exist. The account row must come first, since the other tables except meta refer to it. SQLite
// lets a unique index hold many NULLs, so accounts without a token do not clash, whereas an empty
// string could be held by one account only. AUTOINCREMENT keeps the ids of deleted pets, plots and
// mails from being given out again. A player has at most one plot per position.
constexpr const char* kSchema = R"sql(
CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE account (
    pid INTEGER PRIMARY KEY,
    nick TEXT NOT NULL,
    device TEXT NOT NULL,
    password TEXT NOT NULL,
    fb TEXT NOT NULL DEFAULT '',
    google TEXT NOT NULL DEFAULT '',
    lang TEXT NOT NULL DEFAULT 'en',
    model TEXT NOT NULL DEFAULT '',
    gcm TEXT NOT NULL DEFAULT '',
    token TEXT,
    created INTEGER NOT NULL,
    last_login INTEGER NOT NULL,
    checkin_row INTEGER NOT NULL DEFAULT 0,
    checkin_total INTEGER NOT NULL DEFAULT 0,
    checkin_day INTEGER NOT NULL DEFAULT -1,
    failed_logins INTEGER NOT NULL DEFAULT 0,
    locked_until INTEGER NOT NULL DEFAULT 0,
    next_task INTEGER NOT NULL DEFAULT 1
);
CREATE UNIQUE INDEX account_token ON account (token);
CREATE INDEX account_fb ON account (fb);
CREATE INDEX account_google ON account (google);
CREATE TABLE counter (
    pid INTEGER NOT NULL REFERENCES account (pid),
    book TEXT NOT NULL,
    key TEXT NOT NULL,
    value INTEGER NOT NULL,
    position INTEGER NOT NULL,
    PRIMARY KEY (pid, book, key)
);
CREATE TABLE pet (
    pet_id INTEGER PRIMARY KEY AUTOINCREMENT,
    pid INTEGER NOT NULL REFERENCES account (pid),
    type TEXT NOT NULL,
    rank INTEGER NOT NULL,
    gender INTEGER NOT NULL,
    status INTEGER NOT NULL,
    name TEXT NOT NULL,
    level INTEGER NOT NULL DEFAULT 1,
    xp INTEGER NOT NULL DEFAULT 0,
    wool_ready INTEGER NOT NULL DEFAULT 0,
    milk_ready INTEGER NOT NULL DEFAULT 0,
    born INTEGER NOT NULL
);
CREATE INDEX pet_owner ON pet (pid);
CREATE TABLE plot (
    bid INTEGER PRIMARY KEY AUTOINCREMENT,
    pid INTEGER NOT NULL REFERENCES account (pid),
    pos INTEGER NOT NULL,
    type TEXT NOT NULL,
    rank INTEGER NOT NULL,
    status INTEGER NOT NULL DEFAULT 1,
    task INTEGER NOT NULL DEFAULT 0,
    upgrade INTEGER NOT NULL DEFAULT 0,
    br_id INTEGER NOT NULL DEFAULT 0,
    upgrade_finish INTEGER NOT NULL DEFAULT 0,
    paid INTEGER NOT NULL DEFAULT 0,
    paid_currency TEXT NOT NULL DEFAULT 'coin',
    r_id INTEGER NOT NULL DEFAULT 0,
    multiple INTEGER NOT NULL DEFAULT 0,
    task_finish INTEGER NOT NULL DEFAULT 0,
    ram INTEGER NOT NULL DEFAULT 0,
    ewe INTEGER NOT NULL DEFAULT 0,
    cooldown INTEGER NOT NULL DEFAULT 0,
    UNIQUE (pid, pos)
);
CREATE TABLE trophy (
    pid INTEGER NOT NULL REFERENCES account (pid),
    name TEXT NOT NULL,
    PRIMARY KEY (pid, name)
);
CREATE TABLE mail (
    mid INTEGER PRIMARY KEY AUTOINCREMENT,
    pid INTEGER NOT NULL REFERENCES account (pid),
    sender TEXT NOT NULL,
    sender_id INTEGER NOT NULL DEFAULT 0,
    subject TEXT NOT NULL,
    message TEXT NOT NULL,
    url TEXT NOT NULL DEFAULT '',
    reward TEXT NOT NULL DEFAULT '',
    is_read INTEGER NOT NULL DEFAULT 0,
    is_collected INTEGER NOT NULL DEFAULT 0,
    created INTEGER NOT NULL
);
CREATE INDEX mail_owner ON mail (pid);
CREATE TABLE qna (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    pid INTEGER NOT NULL REFERENCES account (pid),
    message TEXT NOT NULL,
    from_player INTEGER NOT NULL,
    created INTEGER NOT NULL
);
CREATE INDEX qna_owner ON qna (pid);
CREATE TABLE save (
    pid INTEGER PRIMARY KEY REFERENCES account (pid),
    text TEXT NOT NULL,
    stamp INTEGER NOT NULL
);
)sql";

}  // namespace

// SQLite creates a missing file but not a missing folder, so the folder must exist by now.
ServerDatabase::ServerDatabase(const std::filesystem::path& file)
    : db_(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    // Before the journal exists, which then takes the same permissions.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // This mode is stored in the file itself, while the settings below belong to the connection
    // and must be made at each opening.
    db_.exec("PRAGMA journal_mode = WAL");
    // In write-ahead mode NORMAL syncs at checkpoints only: a killed process loses nothing, and no request waits for
    // the disk; only a power cut may undo the last moments.
    db_.exec("PRAGMA synchronous = NORMAL");
    // By default SQLite parses REFERENCES clauses but does not enforce them until a connection
    // asks for it.
    db_.exec("PRAGMA foreign_keys = ON");
    // Waits up to five seconds for a lock held by another connection, such as a tool reading the
    // file, before failing. The mutex orders only the users of this object.
    db_.setBusyTimeout(5000);
    // A throw from here ends the constructor, so no object is left over a file with a newer
    // schema.
    migrate();
}

int ServerDatabase::schemaVersion() {
    std::lock_guard lock{mutex_};
    SQLite::Statement query{db_, "SELECT value FROM meta WHERE key = 'schema'"};
    // The value column is text, hence the conversion; 0 means that no version row was found.
    return query.executeStep() ? std::stoi(query.getColumn(0).getString()) : 0;
}

void ServerDatabase::migrate() {
    std::lock_guard lock{mutex_};
    // The meta table marks a prepared file. It is committed together with the other tables and the
    // version row, so its presence implies all of them.
    if (!db_.tableExists("meta")) {
        // SQLite can roll back table creation too. If the process dies or a statement throws
        // before the commit, the file stays without tables and the next start begins again.
        SQLite::Transaction transaction{db_};
        db_.exec(kSchema);
        SQLite::Statement version{db_, "INSERT INTO meta (key, value) VALUES ('schema', ?)"};
        version.bind(1, std::to_string(kSchemaVersion));
        version.exec();
        transaction.commit();
        return;
    }
    SQLite::Statement query{db_, "SELECT value FROM meta WHERE key = 'schema'"};
    const int found = query.executeStep() ? std::stoi(query.getColumn(0).getString()) : 0;
    // Only a higher number is turned away: with kSchemaVersion at 1, a stored 2 throws and a
    // stored 1 passes.
    if (found > kSchemaVersion)
        throw std::runtime_error("the accounts were written by a newer server (schema " + std::to_string(found) + ")");
}

}  // namespace ovandrel
