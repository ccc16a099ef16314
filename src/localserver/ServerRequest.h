#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/Random.h"
#include "localserver/Catalogue.h"
#include "localserver/Ledger.h"
#include "localserver/ServerSettings.h"

namespace ovandrel {

/// One request while it is served: its members, the account it speaks for, and what serving it may use. The
/// clock is read once, so every time a request writes is the same.
struct ServerRequest {
    SQLite::Database& db;
    const Catalogue& catalogue;
    const ServerSettings& settings;
    Random& random;
    Json body;
    std::int64_t now = 0;
    std::int64_t pid = 0;  // 0 until the access token has been checked.

    Ledger book(std::string name) const { return Ledger{db, pid, std::move(name)}; }
    Ledger stats() const { return book("stats"); }
    Ledger items() const { return book("item"); }
    Ledger achieve() const { return book("achieve"); }

    std::string text(std::string_view key) const { return body[key].asString(); }
    std::int64_t number(std::string_view key) const { return body[key].asInt64(); }
};

}  // namespace ovandrel
