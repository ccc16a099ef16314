/*
 * Takes the game's identifier from the build and binds the two cipher members to GameSecurity
 * functions through lambdas that capture nothing. The remaining members keep their defaults.
 */
#include "localserver/ServerSettings.h"

#include "security/EncryptionHash.h"
#include "security/postData.h"

namespace ovandrel {

ServerSettings ServerSettings::fromBuild(const BuildSettings& build) {
    ServerSettings settings;
    settings.gameID = build.gameID;
    settings.saltedHash = [](std::string_view text) { return GameSecurity::EncryptionHash::Md5Sum(text); };
    settings.fixedKeyEncrypt = [](std::string_view text) { return GameSecurity::postData::Encrypt(text); };
    return settings;
}

}  // namespace ovandrel
