#include "localserver/SessionCipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "base/Base64.h"

namespace ovandrel {
namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

std::optional<std::string> run(bool encrypting, const std::string& key, const std::string& iv, std::string_view in) {
    Context context{EVP_CIPHER_CTX_new()};
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                          reinterpret_cast<const unsigned char*>(iv.data()), encrypting ? 1 : 0) != 1)
        return std::nullopt;
    std::string out(in.size() + SessionCipher::kSize, '\0');
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                         reinterpret_cast<const unsigned char*>(in.data()), int(in.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last) != 1)
        return std::nullopt;
    out.resize(std::size_t(written + last));
    return out;
}

}  // namespace

SessionCipher::SessionCipher(std::string key, std::string iv) : key_(std::move(key)), iv_(std::move(iv)) {
    if (key_.size() != kSize || iv_.size() != kSize) throw std::invalid_argument("a session key and IV are 16 bytes");
}

std::string SessionCipher::encrypt(std::string_view text) const {
    const auto bytes = run(true, key_, iv_, text);
    if (!bytes) throw std::runtime_error("session cipher failed");
    return Base64::encode(*bytes);
}

std::optional<std::string> SessionCipher::decrypt(std::string_view base64Text) const {
    const auto bytes = Base64::decode(base64Text);
    if (!bytes || bytes->empty() || bytes->size() % kSize) return std::nullopt;
    return run(false, key_, iv_, *bytes);
}

}  // namespace ovandrel
