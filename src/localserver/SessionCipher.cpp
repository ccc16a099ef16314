/*
 * Joins AES-CBC with base64 so that enciphered lines travel as text. The key and IV lengths are
 * checked once, at construction, and neither changes through encrypt or decrypt, so lines can be
 * handled in any order.
 */
#include "localserver/SessionCipher.h"

#include <stdexcept>

#include "base/Base64.h"
#include "security/AesCbc.h"
#include "security/CipherError.h"

namespace ovandrel {

SessionCipher::SessionCipher(std::string key, std::string iv) : key_(std::move(key)), iv_(std::move(iv)) {
    if (key_.size() != kSize || iv_.size() != kSize) throw std::invalid_argument("a session key and IV are 16 bytes");
}

std::string SessionCipher::encrypt(std::string_view text) const {
    return Base64::encode(GameSecurity::AesCbc::encrypt(key_, iv_, text));
}

std::optional<std::string> SessionCipher::decrypt(std::string_view base64Text) const {
    const auto bytes = Base64::decode(base64Text);
    // Padding makes even an empty text one full block, so empty input cannot be an enciphered
    // line.
    if (!bytes || bytes->empty()) return std::nullopt;
    try {
        return GameSecurity::AesCbc::decrypt(key_, iv_, *bytes);
    } catch (const GameSecurity::CipherError&) {
        return std::nullopt;
    }
}

}  // namespace ovandrel
