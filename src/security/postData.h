#pragma once

#include <string>
#include <string_view>

namespace ovandrel::GameSecurity {

/// The fixed-key text cipher shared with the server: 256-bit-block Rijndael in CBC mode with PKCS#7 padding, under
/// the key and IV of the build settings. It protects the stored account record and the public-key page. Plain texts
/// are UTF-8, cipher texts base64; the same text always gives the same cipher text.
class postData {
public:
    /// Loads the key and IV from the build settings in use. Throws `CipherError` when they are not 32 bytes each.
    static void init();
    static std::string Encrypt(std::string_view sToEncrypt);
    /// Throws `CipherError` for text that is not base64 or whose padding does not check out.
    static std::string Decrypt(std::string_view sToEncrypt);
};

}  // namespace ovandrel::GameSecurity
