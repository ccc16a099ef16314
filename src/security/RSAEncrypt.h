#pragma once

#include <string>
#include <string_view>

namespace ovandrel::GameSecurity {

/// Wraps the session key for the server with its RSA public key (PKCS#1 v1.5 padding): normally the key fetched
/// from the public-key page, else the one in the build settings. Main thread only.
class RSAEncrypt {
public:
    /// The public exponent of every server key.
    static constexpr unsigned long kExponent = 65537;
    /// Shorter moduli are refused as too weak.
    static constexpr int kLeastModulusBits = 2048;

    /// Loads the built-in key of the build settings.
    static void init();
    /// Loads the key whose modulus is the base64 text `k`, replacing any earlier key. Throws `CipherError`, keeping
    /// the earlier key, when `k` is not base64 of a modulus of at least 2048 bits.
    static void init(std::string_view k);
    /// Loads the built-in key first when none is loaded. Base64 without line breaks; a new random padding each time.
    /// Throws `CipherError` for a text longer than the key can take (245 bytes with 2048 bits).
    static std::string Encrypt(std::string_view toEncrypt);

    static bool inited();
};

}  // namespace ovandrel::GameSecurity
