/*
 * Loads an RSA public key from its base64 modulus and enciphers short texts with it. publicKey
 * turns the modulus into an OpenSSL key, init stores it in the one slot that loaded() holds, and
 * Encrypt uses that slot, filling it from the build settings if it is empty.
 */
#include "security/RSAEncrypt.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <memory>
#include <optional>

#include "base/Base64.h"
#include "base/BuildSettings.h"
#include "security/CipherError.h"

namespace ovandrel::GameSecurity {
namespace {

// Takes the OpenSSL free function as a template argument, so one deleter serves all the handle
// types below and each handle is released on every way out, exceptions included.
template <auto Free>
struct Deleter {
    template <class T>
    void operator()(T* p) const {
        Free(p);
    }
};

using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX_free>>;
using Number = std::unique_ptr<BIGNUM, Deleter<BN_free>>;
using ParamBuilder = std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD_free>>;
using Params = std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM_free>>;

Key& loaded() {
    static Key key;
    return key;
}

Key publicKey(std::string_view modulusText) {
    const std::optional<std::string> modulus = Base64::decode(modulusText);
    if (!modulus) throw CipherError("the public key is not base64");
    // The decoded bytes are read as one unsigned number, highest byte first.
    const Number n(
        BN_bin2bn(reinterpret_cast<const unsigned char*>(modulus->data()), static_cast<int>(modulus->size()), nullptr));
    const Number e(BN_new());
    if (!n || !e || BN_set_word(e.get(), RSAEncrypt::kExponent) != 1)
        throw CipherError("the public key cannot be made");
    // The bits are counted from the highest one set, so leading zero bytes do not make a short
    // modulus pass. An RSA modulus is a product of odd primes, hence odd.
    if (BN_num_bits(n.get()) < RSAEncrypt::kLeastModulusBits || !BN_is_odd(n.get())) {
        throw CipherError("the public key is no modulus of 2048 bits or more");
    }

    const ParamBuilder builder(OSSL_PARAM_BLD_new());
    if (!builder || OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1) {
        throw CipherError("the public key cannot be made");
    }
    // The builder may still refer to n and e until this call, so both must live at least this
    // long.
    const Params params(OSSL_PARAM_BLD_to_param(builder.get()));
    const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
        throw CipherError("the public key cannot be made");
    }
    // OpenSSL hands over a bare pointer; from here on Key owns it.
    return Key(key);
}

}  // namespace

void RSAEncrypt::init() {
    init(BuildSettings::current().rsaModulus);
}

void RSAEncrypt::init(std::string_view k) {
    try {
        // The new key is complete before the assignment starts, so a throw leaves the earlier key
        // in place; on success the assignment frees it.
        loaded() = publicKey(k);
    } catch (const CipherError&) {
        ERR_clear_error();
        throw;
    }
}

std::string RSAEncrypt::Encrypt(std::string_view toEncrypt) {
    if (!loaded()) init();
    const KeyContext context(EVP_PKEY_CTX_new(loaded().get(), nullptr));
    if (!context || EVP_PKEY_encrypt_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1) {
        throw CipherError("the RSA cipher cannot be set up");
    }
    const auto* in = reinterpret_cast<const unsigned char*>(toEncrypt.data());
    std::size_t length = 0;
    // With no output buffer the call only reports the room needed, 256 bytes for a 2048-bit key;
    // the second call does the work.
    if (EVP_PKEY_encrypt(context.get(), nullptr, &length, in, toEncrypt.size()) != 1) {
        throw CipherError("the RSA cipher cannot be set up");
    }
    std::string out(length, '\0');
    if (EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(out.data()), &length, in, toEncrypt.size()) !=
        1) {
        ERR_clear_error();
        throw CipherError("the text is too long for the server's key");
    }
    out.resize(length);
    return Base64::encode(out);
}

bool RSAEncrypt::inited() {
    return loaded() != nullptr;
}

}  // namespace ovandrel::GameSecurity
