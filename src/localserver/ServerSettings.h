#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/BuildSettings.h"

namespace ovandrel {

/// What the local server shares with the game: the game's identifier, the salted digest that makes the "hash"
/// members, the fixed-key cipher of the public-key page, and the client version the version page reports.
struct ServerSettings {
    std::string gameID;
    int clientVersion = 5;
    /// The salted MD5 digest of a text, as 32 lower-case hexadecimal digits.
    std::function<std::string(std::string_view)> saltedHash;
    /// The fixed-key cipher, giving base64 text.
    std::function<std::string(std::string_view)> fixedKeyEncrypt;
    /// Wrong passwords in a row before recovery of that account is slowed down.
    int freeWrongPasswords = 3;

    /// The game's own values, with the ciphers of the build settings in use.
    static ServerSettings fromBuild(const BuildSettings& build);
};

}  // namespace ovandrel
