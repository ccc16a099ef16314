/*
 * Deciphers and enciphers old saves with AES-CBC under a key tied to one device. The pass number
 * from the build settings goes through setPs, which scales it and appends the device identifier,
 * then through deriveKey, and the key goes with the configured IV to AesCbc. Off iOS, useDevice
 * has to run first, because setPs throws without an identifier. The device record is shared under
 * a mutex that isIOS lets go before setPs takes it.
 */
#include "security/StringCipher.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>

#include "base/Base64.h"
#include "base/BuildSettings.h"
#include "security/AesCbc.h"
#include "security/CipherError.h"
#include "security/Digest.h"

namespace ovandrel::GameSecurity {
namespace {

constexpr int kIterations = 100;
constexpr std::size_t kKeyBytes = StringCipher::kKeyBits / 8;

struct Device {
    std::mutex mutex;
    std::optional<std::string> identifier;
    bool isIOS = false;
};

Device& device() {
    static Device instance;
    return instance;
}

// A float cast to a 32-bit integer the way the older version's runtime did: out of range gives the lowest value.
std::int32_t truncated(float value) {
    // The negated test also catches NaN, which fails both comparisons. As a float the upper limit
    // rounds to 2147483648, so the strict comparison keeps out the first value the cast could not
    // hold.
    if (!(value > static_cast<float>(std::numeric_limits<std::int32_t>::min()) - 1 &&
          value < static_cast<float>(std::numeric_limits<std::int32_t>::max()))) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

bool isIOS() {
    const std::lock_guard lock(device().mutex);
    return device().isIOS;
}

std::string keyAndIV(std::string& iv) {
    const BuildSettings::LegacySave& legacy = BuildSettings::current().legacySave;
    iv = legacy.ivText;
    return StringCipher::deriveKey(StringCipher::setPs(legacy.passNumber));
}

}  // namespace

void StringCipher::useDevice(std::string uniqueIdentifier, bool onIOS) {
    const std::lock_guard lock(device().mutex);
    device().identifier = std::move(uniqueIdentifier);
    device().isIOS = onIOS;
}

std::string StringCipher::setPs(float st) {
    const float scaled = st * BuildSettings::current().legacySave.passScale;
    // A scaled value of 26.9 gives "1a", and -1.5 gives "ffffffff".
    const auto pattern = static_cast<std::uint32_t>(truncated(scaled));
    const std::lock_guard lock(device().mutex);
    if (!device().identifier) throw CipherError("the device identifier for old saves is not set");
    return fmt::format("{:x}", pattern) + *device().identifier;
}

std::string StringCipher::deriveKey(std::string_view passPhrase) {
    std::string base = Digest::sha1(passPhrase);
    // The hash above, 98 rounds here and the final one below make 100. The extra blocks hash round
    // 99 again behind their counter: the key has 20 bytes, then 40 after block 1, and is cut to
    // 32.
    for (int i = 2; i < kIterations; ++i) base = Digest::sha1(base);
    std::string key = Digest::sha1(base);
    for (int block = 1; key.size() < kKeyBytes; ++block) key += Digest::sha1(fmt::format("{}", block) + base);
    key.resize(kKeyBytes);
    return key;
}

std::string StringCipher::Decrypt(std::string_view cipherText) {
    if (isIOS()) return std::string(cipherText);
    // Base64 has no braces, so an enciphered text cannot be taken for JSON here.
    if (cipherText.starts_with('{') && cipherText.ends_with('}')) return std::string(cipherText);
    const std::optional<std::string> cipher = Base64::decode(cipherText);
    if (!cipher || cipher->empty()) throw CipherError("the save is neither JSON nor an enciphered text");
    std::string iv;
    const std::string key = keyAndIV(iv);
    return AesCbc::decrypt(key, iv, *cipher);
}

std::string StringCipher::Encrypt(std::string_view plainText) {
    if (isIOS()) return std::string(plainText);
    std::string iv;
    const std::string key = keyAndIV(iv);
    return Base64::encode(AesCbc::encrypt(key, iv, plainText));
}

}  // namespace ovandrel::GameSecurity
