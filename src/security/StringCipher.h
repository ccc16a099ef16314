#pragma once

#include <string>
#include <string_view>

namespace ovandrel::GameSecurity {

/// The cipher with which older versions stored their saves: AES-256-CBC under a key derived from a pass phrase
/// bound to the device, so such a save opens only where it was written. Current saves are plain JSON and pass
/// through unchanged. On iOS both directions leave the text as it is.
class StringCipher {
public:
    static constexpr int kKeyBits = 256;

    /// The device's unique identifier ends every pass phrase; the game sets it at start-up.
    static void useDevice(std::string uniqueIdentifier, bool isIOS);

    /// The pass phrase: `st` times the build settings' scale, cut to a 32-bit whole number and written in lower-case
    /// hexadecimal (a negative one as its two's complement), then the device identifier.
    static std::string setPs(float st);
    /// PBKDF1 with SHA-1 over the pass phrase, no salt, 100 iterations, stretched past one hash by a counter prefix.
    static std::string deriveKey(std::string_view passPhrase);

    /// A text that begins with "{" and ends with "}" comes back unchanged. Throws `CipherError` for anything that
    /// does not decipher: not base64, empty, or written on another device.
    static std::string Decrypt(std::string_view cipherText);
    /// Base64 of the cipher text, with no pass-through for JSON.
    static std::string Encrypt(std::string_view plainText);
};

}  // namespace ovandrel::GameSecurity
