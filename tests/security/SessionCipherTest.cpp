/*
 * Checks the session key that enciphers messages and the RSA key that wraps it for the server.
 * Both classes keep their key as shared state: init() replaces it, and a first Encrypt() without
 * one supplies a key by itself. ServerKey plays the server and holds the private half, so a test
 * can open what the client wrapped.
 */
#include <gtest/gtest.h>

#include "base/Base64.h"
#include "security/AesCbc.h"
#include "security/CipherError.h"
#include "security/NodeEncrypt.h"
#include "security/RSAEncrypt.h"
#include "security/ServerKey.h"

namespace ovandrel::GameSecurity {
namespace {

TEST(NodeEncrypt, DeciphersWhatItEnciphered) {
    // This holds only while nothing earlier in the same process has made a session key.
    EXPECT_FALSE(NodeEncrypt::inited());
    const std::string first = NodeEncrypt::Encrypt("");
    EXPECT_TRUE(NodeEncrypt::inited()) << "a key is made on first use";
    EXPECT_EQ(first.size(), 24u);

    for (const std::string& text : {std::string(), std::string("{\"game\":\"x\",\"idx\":1}"), std::string("羊 ♀ \\ \""),
                                    std::string(1000, 'w')}) {
        const std::string cipher = NodeEncrypt::Encrypt(text);
        // Padding adds between 1 and 16 bytes, so 1000 bytes become 16 * (62 + 1) = 1008. The size
        // counts UTF-8 bytes, not characters.
        EXPECT_EQ(Base64::decode(cipher)->size(), 16 * (text.size() / 16 + 1));
        // A line end after the Base64 text must not disturb the deciphering.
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
    // The keys are random, so the wrong one may fail on the padding or, now and then, yield
    // garbage. Either shows that the old key is gone.
    try {
        EXPECT_NE(NodeEncrypt::Decrypt(underFirst), text);
    } catch (const CipherError&) {
    }
}

using testing::ServerKey;

TEST(RSAEncrypt, WrapsTheSessionKeyForTheFetchedKey) {
    const ServerKey server(2048);
    RSAEncrypt::init();
    // Without an argument, init() loads the built-in key; the next call replaces it with the
    // server's.
    ASSERT_TRUE(RSAEncrypt::inited());
    RSAEncrypt::init(server.modulus());

    const NodeEncrypt::SessionKey session = NodeEncrypt::init();
    const std::string keyText = session.key + "@" + session.IV;
    // Key and IV are 16 bytes each, so 24 Base64 characters, and the separator makes 49.
    ASSERT_EQ(keyText.size(), 49u);
    const std::string once = RSAEncrypt::Encrypt(keyText);
    const std::string twice = RSAEncrypt::Encrypt(keyText);
    // A 2048-bit key gives 256 bytes of cipher text, which is 344 characters in Base64.
    EXPECT_EQ(once.size(), 344u);
    EXPECT_NE(once, twice) << "the padding is random";
    EXPECT_EQ(server.decrypt(once), keyText);
    EXPECT_EQ(server.decrypt(twice), keyText);
    // PKCS #1 v1.5 padding takes at least 11 of the 256 bytes, so 245 is the longest text that
    // fits.
    EXPECT_THROW(RSAEncrypt::Encrypt(std::string(246, 'k')), CipherError);
}

TEST(RSAEncrypt, RefusesABadKeyAndKeepsTheLoadedOne) {
    const ServerKey server(2048);
    RSAEncrypt::init(server.modulus());
    EXPECT_THROW(RSAEncrypt::init("not base64!"), CipherError);
    // A well-formed modulus, refused for its size alone.
    EXPECT_THROW(RSAEncrypt::init(ServerKey(1024).modulus()), CipherError);
    EXPECT_THROW(RSAEncrypt::init(""), CipherError);
    EXPECT_EQ(server.decrypt(RSAEncrypt::Encrypt("still the server's key")), "still the server's key");
}

TEST(RSAEncrypt, FallsBackOnTheBuiltInKey) {
    // Needs a process in which no RSA key has been loaded yet.
    EXPECT_FALSE(RSAEncrypt::inited());
    EXPECT_EQ(Base64::decode(RSAEncrypt::Encrypt("before any fetch"))->size(), 256u);
    EXPECT_TRUE(RSAEncrypt::inited());
}

}  // namespace
}  // namespace ovandrel::GameSecurity
