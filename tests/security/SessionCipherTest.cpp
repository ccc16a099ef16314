#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>

#include "base/Base64.h"
#include "security/AesCbc.h"
#include "security/CipherError.h"
#include "security/NodeEncrypt.h"
#include "security/RSAEncrypt.h"

namespace ovandrel::GameSecurity {
namespace {

TEST(NodeEncrypt, DeciphersWhatItEnciphered) {
    EXPECT_FALSE(NodeEncrypt::inited());
    const std::string first = NodeEncrypt::Encrypt("");
    EXPECT_TRUE(NodeEncrypt::inited()) << "a key is made on first use";
    EXPECT_EQ(first.size(), 24u);

    for (const std::string& text : {std::string(), std::string("{\"game\":\"x\",\"idx\":1}"), std::string("羊 ♀ \\ \""),
                                    std::string(1000, 'w')}) {
        const std::string cipher = NodeEncrypt::Encrypt(text);
        EXPECT_EQ(Base64::decode(cipher)->size(), 16 * (text.size() / 16 + 1));
        EXPECT_EQ(NodeEncrypt::Decrypt(cipher + "\n"), text);
    }
    EXPECT_THROW(NodeEncrypt::Decrypt("not base64!"), CipherError);
}

TEST(NodeEncrypt, ANewKeyRetiresTheOld) {
    const NodeEncrypt::SessionKey first = NodeEncrypt::init();
    EXPECT_EQ(first.key.size(), 24u);
    EXPECT_EQ(first.IV.size(), 24u);
    const std::string text = R"({"url":"qlogin","idx":1,"padding":"to reach a few blocks of cipher text"})";
    const std::string underFirst = NodeEncrypt::Encrypt(text);
    EXPECT_EQ(AesCbc::decrypt(*Base64::decode(first.key), *Base64::decode(first.IV), *Base64::decode(underFirst)), text)
        << "the texts handed out are the key and IV in use";

    const NodeEncrypt::SessionKey second = NodeEncrypt::init();
    EXPECT_NE(second.key, first.key);
    try {
        EXPECT_NE(NodeEncrypt::Decrypt(underFirst), text);
    } catch (const CipherError&) {
    }
}

// A server key pair made for the test; only the test holds its private half.
class ServerKey {
public:
    explicit ServerKey(unsigned bits) : key_(EVP_RSA_gen(bits), EVP_PKEY_free) {}
    ServerKey(const ServerKey&) = delete;

    std::string modulus() const {
        BIGNUM* n = nullptr;
        EVP_PKEY_get_bn_param(key_.get(), OSSL_PKEY_PARAM_RSA_N, &n);
        std::string bytes(static_cast<std::size_t>(BN_num_bytes(n)), '\0');
        BN_bn2bin(n, reinterpret_cast<unsigned char*>(bytes.data()));
        BN_free(n);
        return Base64::encode(bytes);
    }

    std::string decrypt(const std::string& base64) const {
        const std::string cipher = *Base64::decode(base64);
        const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key_.get(), nullptr),
                                                                                  EVP_PKEY_CTX_free);
        EVP_PKEY_decrypt_init(context.get());
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING);
        std::string plain(512, '\0');
        std::size_t length = plain.size();
        if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                             reinterpret_cast<const unsigned char*>(cipher.data()), cipher.size()) != 1) {
            return "(does not decipher)";
        }
        plain.resize(length);
        return plain;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

TEST(RSAEncrypt, WrapsTheSessionKeyForTheFetchedKey) {
    const ServerKey server(2048);
    RSAEncrypt::init();
    ASSERT_TRUE(RSAEncrypt::inited());
    RSAEncrypt::init(server.modulus());

    const NodeEncrypt::SessionKey session = NodeEncrypt::init();
    const std::string keyText = session.key + "@" + session.IV;
    ASSERT_EQ(keyText.size(), 49u);
    const std::string once = RSAEncrypt::Encrypt(keyText);
    const std::string twice = RSAEncrypt::Encrypt(keyText);
    EXPECT_EQ(once.size(), 344u);
    EXPECT_NE(once, twice) << "the padding is random";
    EXPECT_EQ(server.decrypt(once), keyText);
    EXPECT_EQ(server.decrypt(twice), keyText);
    EXPECT_THROW(RSAEncrypt::Encrypt(std::string(246, 'k')), CipherError);
}

TEST(RSAEncrypt, RefusesABadKeyAndKeepsTheLoadedOne) {
    const ServerKey server(2048);
    RSAEncrypt::init(server.modulus());
    EXPECT_THROW(RSAEncrypt::init("not base64!"), CipherError);
    EXPECT_THROW(RSAEncrypt::init(ServerKey(1024).modulus()), CipherError);
    EXPECT_THROW(RSAEncrypt::init(""), CipherError);
    EXPECT_EQ(server.decrypt(RSAEncrypt::Encrypt("still the server's key")), "still the server's key");
}

TEST(RSAEncrypt, FallsBackOnTheBuiltInKey) {
    EXPECT_FALSE(RSAEncrypt::inited());
    EXPECT_EQ(Base64::decode(RSAEncrypt::Encrypt("before any fetch"))->size(), 256u);
    EXPECT_TRUE(RSAEncrypt::inited());
}

}  // namespace
}  // namespace ovandrel::GameSecurity
