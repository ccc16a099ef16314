/*
 * Keeps an RSA private key in a PEM file and uses it through OpenSSL to unwrap and wrap short
 * texts. loadOrCreate gets a raw key from readKey or makeKey and hands it to Key, which frees it.
 * decrypt and encrypt each call OpenSSL twice, first for the buffer size and then for the work.
 * They differ on failure: decrypt returns nothing, while encrypt throws.
 */
#include "localserver/ServerKey.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "base/Base64.h"
#include "base/Log.h"

namespace ovandrel {
namespace {

constexpr int kKeyBits = 2048;
constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// unique_ptr skips its deleter for null, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct ContextFree {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_PKEY_CTX, ContextFree>;

// The caller owns the returned key. A missing and an unreadable key both throw; neither is
// replaced by a new one, which would change the modulus clients are given.
EVP_PKEY* readKey(const std::filesystem::path& file) {
    File in{std::fopen(file.c_str(), "rb")};
    if (!in) throw std::runtime_error("cannot read the server key " + file.string());
    EVP_PKEY* key = PEM_read_PrivateKey(in.get(), nullptr, nullptr, nullptr);
    if (!key) throw std::runtime_error("the server key " + file.string() + " is damaged");
    return key;
}

EVP_PKEY* makeKey(const std::filesystem::path& file) {
    EVP_PKEY* key = EVP_RSA_gen(kKeyBits);
    if (!key) throw std::runtime_error("cannot make a server key");
    std::filesystem::create_directories(file.parent_path());
    // The key is written beside its final place and renamed when complete. A process killed midway
    // leaves only the ".new" file, which loadOrCreate does not look at and the next attempt
    // overwrites.
    const std::filesystem::path partial = file.string() + ".new";
    {
        File out{std::fopen(partial.c_str(), "wb")};
        if (!out) throw std::runtime_error("cannot write the server key " + file.string());
        // Set while the file is still empty, so the key's bytes are written under the narrow
        // permissions.
        std::filesystem::permissions(partial, kOwnerOnly);
        // The null cipher leaves the PEM unencrypted, so reading it back needs no passphrase. The
        // flush brings out write errors, such as a full disk, that FileCloser would drop with the
        // result of fclose.
        if (PEM_write_PrivateKey(out.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1 ||
            std::fflush(out.get()) != 0)
            throw std::runtime_error("cannot write the server key " + file.string());
    }
    // The block above has closed the file by now, so the rename moves a finished one.
    std::filesystem::rename(partial, file);
    logs::info("Made a new server key in {}", file.string());
    return key;
}

}  // namespace

struct ServerKey::Key {
    explicit Key(EVP_PKEY* owned) : pkey(owned) {}
    ~Key() { EVP_PKEY_free(pkey); }
    EVP_PKEY* pkey;
};

ServerKey::ServerKey(std::unique_ptr<Key> key) : key_(std::move(key)) {}
// Defaulted here and not in the header, because unique_ptr can destroy a Key only where the type
// is complete.
ServerKey::ServerKey(ServerKey&&) noexcept = default;
ServerKey& ServerKey::operator=(ServerKey&&) noexcept = default;
ServerKey::~ServerKey() = default;

ServerKey ServerKey::loadOrCreate(const std::filesystem::path& file) {
    std::error_code ignored;
    if (std::filesystem::exists(file)) {
        // A failure to narrow the permissions of an existing file is ignored and does not stop the
        // key from loading.
        std::filesystem::permissions(file, kOwnerOnly, ignored);
        return ServerKey{std::make_unique<Key>(readKey(file))};
    }
    return ServerKey{std::make_unique<Key>(makeKey(file))};
}

std::string ServerKey::modulusBase64() const {
    BIGNUM* modulus = nullptr;
    // OpenSSL allocates the number because the pointer starts null, so it has to be freed below.
    if (EVP_PKEY_get_bn_param(key_->pkey, OSSL_PKEY_PARAM_RSA_N, &modulus) != 1)
        throw std::runtime_error("the server key has no modulus");
    std::string bytes(BN_num_bytes(modulus), '\0');
    BN_bn2bin(modulus, reinterpret_cast<unsigned char*>(bytes.data()));
    BN_free(modulus);
    return Base64::encode(bytes);
}

std::optional<std::string> ServerKey::decrypt(std::string_view wrapped) const {
    Context context{EVP_PKEY_CTX_new(key_->pkey, nullptr)};
    if (!context || EVP_PKEY_decrypt_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1)
        return std::nullopt;
    const auto* in = reinterpret_cast<const unsigned char*>(wrapped.data());
    std::size_t size = 0;
    // With a null output this only reports an upper bound. For a 2048-bit key that is 256 bytes; a
    // wrapped 16-byte text then sets `size` to 16, and the resize cuts off the unused rest.
    if (EVP_PKEY_decrypt(context.get(), nullptr, &size, in, wrapped.size()) != 1) return std::nullopt;
    std::string plain(size, '\0');
    if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &size, in, wrapped.size()) != 1)
        return std::nullopt;
    plain.resize(size);
    return plain;
}

// PKCS#1 v1.5 padding takes at least 11 bytes, so a 2048-bit key wraps at most 245 bytes of text;
// a longer one throws.
std::string ServerKey::encrypt(std::string_view text) const {
    Context context{EVP_PKEY_CTX_new(key_->pkey, nullptr)};
    if (!context || EVP_PKEY_encrypt_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1)
        throw std::runtime_error("cannot wrap for the server key");
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t size = 0;
    if (EVP_PKEY_encrypt(context.get(), nullptr, &size, in, text.size()) != 1)
        throw std::runtime_error("cannot wrap for the server key");
    std::string wrapped(size, '\0');
    if (EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(wrapped.data()), &size, in, text.size()) != 1)
        throw std::runtime_error("cannot wrap for the server key");
    wrapped.resize(size);
    return wrapped;
}

}  // namespace ovandrel
