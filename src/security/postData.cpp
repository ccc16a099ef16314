/*
 * Turns text into base64 cipher text and back under one key and IV that the whole process shares.
 * init loads them ahead of time; otherwise the first Encrypt or Decrypt does, and later calls
 * reuse the loaded cipher. The mutex covers loading and use together, so init cannot swap the key
 * in the middle of a call.
 */
#include "security/postData.h"

#include <memory>
#include <mutex>
#include <optional>

#include "base/Base64.h"
#include "base/BuildSettings.h"
#include "security/CipherError.h"
#include "security/Rijndael.h"

namespace ovandrel::GameSecurity {
namespace {

// The local server enciphers its key page on a thread of its own, so the loaded key is guarded.
struct FixedKey {
    std::mutex mutex;
    std::unique_ptr<Rijndael> cipher;
    std::string IV;
};

FixedKey& fixedKey() {
    static FixedKey instance;
    return instance;
}

// One length check serves both values, since key and block have the same size; the name only fills
// the error message.
std::string decoded(const std::string& text, const char* name) {
    std::optional<std::string> bytes = Base64::decode(text);
    if (!bytes || bytes->size() != Rijndael::kBlockBytes) {
        throw CipherError(std::string("the fixed ") + name + " is not base64 of 32 bytes");
    }
    return *std::move(bytes);
}

void load(FixedKey& state) {
    const BuildSettings& settings = BuildSettings::current();
    // Both values are decoded before either is stored, so a bad one leaves the earlier pair whole,
    // or the cipher null so that the next call tries again.
    auto cipher = std::make_unique<Rijndael>(decoded(settings.fixedKey, "key"));
    state.IV = decoded(settings.fixedIV, "IV");
    state.cipher = std::move(cipher);
}

}  // namespace

void postData::init() {
    FixedKey& state = fixedKey();
    const std::lock_guard lock(state.mutex);
    load(state);
}

std::string postData::Encrypt(std::string_view sToEncrypt) {
    FixedKey& state = fixedKey();
    const std::lock_guard lock(state.mutex);
    if (!state.cipher) load(state);
    return Base64::encode(state.cipher->encryptCbc(state.IV, sToEncrypt));
}

std::string postData::Decrypt(std::string_view sToEncrypt) {
    const std::optional<std::string> cipher = Base64::decode(sToEncrypt);
    if (!cipher) throw CipherError("the text is not base64");
    FixedKey& state = fixedKey();
    const std::lock_guard lock(state.mutex);
    if (!state.cipher) load(state);
    return state.cipher->decryptCbc(state.IV, *cipher);
}

}  // namespace ovandrel::GameSecurity
