#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/Json.h"
#include "base/Random.h"
#include "localserver/Catalogue.h"
#include "localserver/ServerClock.h"
#include "localserver/ServerDatabase.h"
#include "localserver/ServerRequest.h"
#include "localserver/ServerSettings.h"

namespace ovandrel {

/// Every action the server answers, by its "url". Each request is checked for the game's identifier and, unless
/// it opens a session, for a valid access token, then served in one transaction; a refusal rolls it back and
/// answers {"error": reason}. An action not in the table is refused the same way.
class RequestTable {
public:
    using Handler = std::function<Json(ServerRequest&)>;
    enum class Access { open, game, account };

    RequestTable(ServerDatabase& db, const Catalogue& catalogue, const ServerSettings& settings,
                 const ServerClock& clock, std::uint64_t seed);

    void add(const std::string& url, Access access, Handler handler);
    /// The reply object to one request envelope.
    Json serve(const Json& envelope);

    static Json error(const std::string& reason);

private:
    struct Entry {
        Access access;
        Handler handler;
    };

    ServerDatabase& db_;
    const Catalogue& catalogue_;
    const ServerSettings& settings_;
    const ServerClock& clock_;
    Random random_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace ovandrel
