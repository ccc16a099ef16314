#pragma once

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>
#include <string>

#include "base/Base64.h"

namespace ovandrel::GameSecurity::testing {

/// A server key pair made for a test; only the test holds its private half.
class ServerKey {
public:
    explicit ServerKey(unsigned bits = kDefaultBits) : key_(EVP_RSA_gen(bits), EVP_PKEY_free) {}
    ServerKey(const ServerKey&) = delete;
    ServerKey& operator=(const ServerKey&) = delete;

    /// The public modulus, as the server hands it out.
    std::string modulus() const {
        BIGNUM* n = nullptr;
        EVP_PKEY_get_bn_param(key_.get(), OSSL_PKEY_PARAM_RSA_N, &n);
        std::string bytes(static_cast<std::size_t>(BN_num_bytes(n)), '\0');
        BN_bn2bin(n, reinterpret_cast<unsigned char*>(bytes.data()));
        BN_free(n);
        return Base64::encode(bytes);
    }

    /// What the client wrapped under the modulus, or a marker text when it was not wrapped for this key.
    std::string decrypt(const std::string& base64) const {
        const std::string cipher = Base64::decode(base64).value_or("");
        const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key_.get(), nullptr),
                                                                                  EVP_PKEY_CTX_free);
        EVP_PKEY_decrypt_init(context.get());
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING);
        std::string plain(kLargestPlain, '\0');
        std::size_t length = plain.size();
        if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                             reinterpret_cast<const unsigned char*>(cipher.data()), cipher.size()) != 1) {
            return "(does not decipher)";
        }
        plain.resize(length);
        return plain;
    }

private:
    static constexpr unsigned kDefaultBits = 2048;
    static constexpr std::size_t kLargestPlain = 512;

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

}  // namespace ovandrel::GameSecurity::testing
