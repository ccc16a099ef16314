#pragma once

#include <string>
#include <string_view>

namespace ovandrel::GameSecurity {

/// The session cipher of the game-server link: AES-128-CBC under a random key and IV made at every key exchange.
/// Plain texts are UTF-8, cipher texts base64. Main thread only.
class NodeEncrypt {
public:
    /// Base64 of the new key and of the new IV, 24 characters each, as the key-exchange line carries them.
    struct SessionKey {
        std::string key;
        std::string IV;
    };

    /// Draws a new key and IV from the cryptographic random source; texts made under the old ones no longer decipher.
    static SessionKey init();
    /// Makes a key first when there is none.
    static std::string Encrypt(std::string_view sToEncrypt);
    /// Blanks such as a trailing line feed are ignored. Throws `CipherError` for text that is not base64 or does not
    /// decipher under the current key.
    static std::string Decrypt(std::string_view sToEncrypt);

    static bool inited();
};

}  // namespace ovandrel::GameSecurity
