#pragma once

#include <string>
#include <string_view>

namespace ovandrel::GameSecurity {

/// AES in CBC mode with PKCS#7 padding, through OpenSSL. A 16-byte key gives AES-128, a 32-byte key AES-256; the IV
/// has 16 bytes. Bytes in, bytes out: the callers choose the text forms.
class AesCbc {
public:
    static constexpr std::size_t kBlockBytes = 16;

    /// Throws `CipherError` for a key or IV of the wrong size.
    static std::string encrypt(std::string_view key, std::string_view iv, std::string_view plain);
    /// Throws `CipherError` also when the text is no whole number of blocks or its padding does not check out.
    static std::string decrypt(std::string_view key, std::string_view iv, std::string_view cipher);
};

}  // namespace ovandrel::GameSecurity
