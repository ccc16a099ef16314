#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ovandrel {

/// One client's session cipher: AES-128 in CBC mode with PKCS#7 padding, under the key and IV the client sent
/// in its key exchange, the same IV for every line of the session.
class SessionCipher {
public:
    static constexpr std::size_t kSize = 16;

    /// Both must be 16 bytes.
    SessionCipher(std::string key, std::string iv);

    /// The base64 text of the enciphered bytes.
    std::string encrypt(std::string_view text) const;
    /// Nothing when the text is not base64 or does not decipher under this key.
    std::optional<std::string> decrypt(std::string_view base64Text) const;

private:
    std::string key_;
    std::string iv_;
};

}  // namespace ovandrel
