/*
 * Keeps one session key and IV for the process and passes texts through AES and base64, in
 * opposite order for the two directions. init returns the same pair in base64, for the other side
 * to use.
 */
#include "security/NodeEncrypt.h"

#include <optional>

#include "base/Base64.h"
#include "security/AesCbc.h"
#include "security/CipherError.h"
#include "security/Digest.h"

namespace ovandrel::GameSecurity {
namespace {

// This length makes AesCbc choose AES-128 and gives the 24 base64 characters of SessionKey.
constexpr std::size_t kKeyBytes = 16;

struct Session {
    std::string key;
    std::string IV;
    bool inited = false;
};

Session& session() {
    static Session instance;
    return instance;
}

// Decrypt calls this too, so without an earlier init it works under a brand-new key.
void ensureKey() {
    if (!session().inited) NodeEncrypt::init();
}

}  // namespace

NodeEncrypt::SessionKey NodeEncrypt::init() {
    Session& current = session();
    current.key = Digest::randomBytes(kKeyBytes);
    current.IV = Digest::randomBytes(AesCbc::kBlockBytes);
    current.inited = true;
    return {Base64::encode(current.key), Base64::encode(current.IV)};
}

std::string NodeEncrypt::Encrypt(std::string_view sToEncrypt) {
    ensureKey();
    return Base64::encode(AesCbc::encrypt(session().key, session().IV, sToEncrypt));
}

std::string NodeEncrypt::Decrypt(std::string_view sToEncrypt) {
    ensureKey();
    const std::optional<std::string> cipher = Base64::decode(sToEncrypt);
    if (!cipher) throw CipherError("the reply is not base64");
    return AesCbc::decrypt(session().key, session().IV, *cipher);
}

bool NodeEncrypt::inited() {
    return session().inited;
}

}  // namespace ovandrel::GameSecurity
