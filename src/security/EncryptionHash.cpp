/*
 * Keeps one salt for the whole process, set by setKey or taken from the build settings on first
 * use, and appends it to each text before hashing.
 */
#include "security/EncryptionHash.h"

#include <mutex>
#include <optional>

#include "base/BuildSettings.h"
#include "security/Digest.h"

namespace ovandrel::GameSecurity {
namespace {

// Both the game and the local server's threads make digests.
struct Salt {
    std::mutex mutex;
    // No value means not set yet, which differs from an empty salt set on purpose.
    std::optional<std::string> secretKey;
};

Salt& salt() {
    static Salt instance;
    return instance;
}

std::string saltFrom(std::string_view key) {
    // front and back need a non-empty text. "abc" gives "cabca".
    if (key.empty()) return {};
    return key.back() + std::string(key) + key.front();
}

}  // namespace

void EncryptionHash::setKey(std::string_view key) {
    Salt& state = salt();
    const std::lock_guard lock(state.mutex);
    state.secretKey = saltFrom(key);
}

std::string EncryptionHash::Md5Sum(std::string_view str) {
    Salt& state = salt();
    std::string salted(str);
    {
        // Held only while the salt is read or filled in; the hashing runs outside the lock.
        const std::lock_guard lock(state.mutex);
        if (!state.secretKey) state.secretKey = saltFrom(BuildSettings::current().saltBase);
        salted += *state.secretKey;
    }
    return Digest::hex(Digest::md5(salted));
}

}  // namespace ovandrel::GameSecurity
