#pragma once

#include <string>
#include <string_view>

namespace ovandrel::GameSecurity {

/// The salted MD5 digest with which the server checks saves, cloud posts and messages: 32 lower-case hexadecimal
/// digits of MD5(text followed by the salt). The salt comes from the build settings' base text unless set otherwise.
class EncryptionHash {
public:
    /// The salt becomes the key's last character, the whole key, then its first character; an empty key gives none.
    static void setKey(std::string_view key);
    static std::string Md5Sum(std::string_view str);
};

}  // namespace ovandrel::GameSecurity
