#pragma once

#include <cstdint>
#include <string>

#include "base/Json.h"

namespace ovandrel::testing {

/// Speaks to the local server as the game does: fetches the public key from its page, exchanges a session key on a
/// persistent connection, then sends each request on a short connection of its own, enciphered.
class TestClient {
public:
    TestClient(std::uint16_t port, std::uint16_t webPort);

    /// Returns the key index the server gave. The session key is the process's own, as in the game, so of two
    /// clients only the one that exchanged last can be understood.
    std::string exchangeKey();
    /// One request line and its reply line, in clear; "" when the server closed without answering.
    std::string roundTrip(const std::string& line) const;
    /// Sends `url` with `members` behind "game" and the access token, as the game builds its envelopes.
    Json request(const std::string& url, const Json& members = Json::object());
    /// "qlogin" with `members`; a successful reply's token is used from then on.
    Json login(const Json& members = Json::object());

    std::string get(const std::string& path) const;
    std::string post(const std::string& path, const std::string& body) const;

    std::string token;
    std::string device = "device-1";

private:
    std::uint16_t port_;
    std::uint16_t webPort_;
    std::string keyIndex_;
    int idx_ = 0;
};

}  // namespace ovandrel::testing
