/*
 * Checks the ciphers and the salted digest against fixed answers, in both directions where there
 * is a way back, and checks that malformed input ends in a CipherError. The low-level ciphers get
 * their key and IV as arguments, while postData, EncryptionHash and StringCipher keep theirs as
 * shared state. For that reason the settings are installed before postData::init() or
 * StringCipher::useDevice() is called.
 */
#include <gtest/gtest.h>

#include "base/Base64.h"
#include "security/AesCbc.h"
#include "security/CipherError.h"
#include "security/Digest.h"
#include "security/EncryptionHash.h"
#include "security/KnownAnswers.h"
#include "security/Rijndael.h"
#include "security/StringCipher.h"
#include "security/postData.h"

namespace ovandrel::GameSecurity {
namespace {

using namespace testing;

// The ciphers work on raw bytes while the constants are Base64 text. value() throws on text that
// is not Base64, so a mistyped constant fails the test instead of passing as an empty key.
std::string bytes(const std::string& base64) {
    return Base64::decode(base64).value();
}

TEST(Rijndael, MatchesTheKnownAnswersBothWays) {
    const Rijndael cipher(bytes(kRijndaelKey));
    for (const KnownAnswer& known : kKnownAnswers) {
        EXPECT_EQ(Base64::encode(cipher.encryptCbc(bytes(kRijndaelIV), known.plain)), known.rijndael256) << known.plain;
        EXPECT_EQ(cipher.decryptCbc(bytes(kRijndaelIV), bytes(known.rijndael256)), known.plain);
    }
}

TEST(Rijndael, RefusesDamagedTextAndWrongSizes) {
    const Rijndael cipher(bytes(kRijndaelKey));
    const std::string iv = bytes(kRijndaelIV);
    std::string damaged = bytes(kKnownAnswers[1].rijndael256);
    // One flipped bit in the last cipher block garbles that whole block when it is deciphered, so
    // the padding at its end no longer checks out.
    damaged.back() ^= 0x01;
    EXPECT_THROW(cipher.decryptCbc(iv, damaged), CipherError);
    // The block is 32 bytes, so 31 bytes are not a whole block. Even an empty plain text enciphers
    // to one full block, so a cipher text without any is refused too.
    EXPECT_THROW(cipher.decryptCbc(iv, damaged.substr(0, 31)), CipherError);
    EXPECT_THROW(cipher.decryptCbc(iv, ""), CipherError);
    // The IV must be as long as the 32-byte block, so the 16 bytes that suit AES are too few.
    EXPECT_THROW(cipher.encryptCbc(iv.substr(0, 16), "a"), CipherError);
    EXPECT_THROW(Rijndael(bytes(kAesKey)), CipherError);
}

TEST(AesCbc, MatchesTheKnownAnswersBothWays) {
    for (const KnownAnswer& known : kKnownAnswers) {
        EXPECT_EQ(Base64::encode(AesCbc::encrypt(bytes(kAesKey), bytes(kAesIV), known.plain)), known.aes128);
        EXPECT_EQ(AesCbc::decrypt(bytes(kAesKey), bytes(kAesIV), bytes(known.aes128)), known.plain);
    }
    EXPECT_THROW(AesCbc::decrypt(bytes(kAesKey), bytes(kAesIV), "short"), CipherError);
    EXPECT_THROW(AesCbc::encrypt("seven b", bytes(kAesIV), "a"), CipherError);
}

TEST(postData, UsesTheFixedKeyOfTheSettings) {
    installKnownAnswerSettings();
    postData::init();
    for (const KnownAnswer& known : kKnownAnswers) {
        EXPECT_EQ(postData::Encrypt(known.plain), known.rijndael256);
        EXPECT_EQ(postData::Decrypt(known.rijndael256), known.plain);
    }
    // Padding turns the empty text into one 32-byte block, and 32 bytes make 44 Base64 characters.
    EXPECT_EQ(postData::Encrypt("").size(), 44u);
    EXPECT_THROW(postData::Decrypt("not base64!"), CipherError);
    // This answer is valid Base64 but holds a single 16-byte block, half of what this cipher
    // needs.
    EXPECT_THROW(postData::Decrypt(kKnownAnswers[1].aes128), CipherError);
}

TEST(EncryptionHash, SaltsTheDigest) {
    const std::string builtIn = BuildSettings::current().saltBase;
    // The salt is the base with its last character put in front and its first one behind, so "abc"
    // would give "cabca". This part has to come before setKey(), which replaces the base taken
    // from the settings.
    const std::string salt = builtIn.back() + builtIn + builtIn.front();
    EXPECT_EQ(EncryptionHash::Md5Sum("a"), Digest::hex(Digest::md5("a" + salt))) << "salted from the settings";

    EncryptionHash::setKey(kSaltKey);
    for (const KnownAnswer& known : kKnownAnswers) EXPECT_EQ(EncryptionHash::Md5Sum(known.plain), known.saltedMd5);
    EXPECT_NE(EncryptionHash::Md5Sum("ab"), EncryptionHash::Md5Sum("ac"));

    EncryptionHash::setKey("x");
    EXPECT_EQ(EncryptionHash::Md5Sum(""), Digest::hex(Digest::md5("xxx")));
}

class LegacySave : public ::testing::Test {
protected:
    void SetUp() override {
        installKnownAnswerSettings();
        StringCipher::useDevice(kLegacyDevice, false);
    }
};

TEST_F(LegacySave, DerivesTheKeyFromTheDevice) {
    EXPECT_EQ(StringCipher::setPs(kLegacyNumber), "1a2bdevice-0001");
    // The number is written as 32-bit two's complement in hex, so -1 becomes eight f digits.
    EXPECT_EQ(StringCipher::setPs(-1), "ffffffffdevice-0001");
    EXPECT_EQ(Digest::hex(StringCipher::deriveKey("1a2bdevice-0001")), kLegacyKeyHex);
}

TEST_F(LegacySave, MatchesTheKnownAnswersBothWays) {
    for (const KnownAnswer& known : kKnownAnswers) {
        EXPECT_EQ(StringCipher::Encrypt(known.plain), known.legacySave);
        EXPECT_EQ(StringCipher::Decrypt(known.legacySave), known.plain);
    }
}

TEST_F(LegacySave, PassesJsonThroughAndRefusesTheRest) {
    // Only the outer braces decide: text between them is returned as it is, without being parsed.
    // The refused list holds a text with no closing brace, which is therefore treated as cipher
    // text.
    EXPECT_EQ(StringCipher::Decrypt("{not even json}"), "{not even json}");
    EXPECT_EQ(StringCipher::Decrypt("{}"), "{}");
    for (const char* refused : {"", "{\"lang\":\"en\"", "not base64!", "AAAA"}) {
        EXPECT_THROW(StringCipher::Decrypt(refused), CipherError) << refused;
    }

    const std::string save = R"({"saveVersion":"1","playerID":"123.456.789","and":"enough to fill blocks"})";
    const std::string enciphered = StringCipher::Encrypt(save);
    StringCipher::useDevice("device-0002", false);
    // A key from another device mostly breaks the padding and throws, but by chance the padding
    // can look valid and garbage comes back. Both outcomes are accepted; only the original text is
    // not.
    try {
        EXPECT_NE(StringCipher::Decrypt(enciphered), save);
    } catch (const CipherError&) {
    }

    // With true as the second argument, texts pass through unchanged in both directions.
    StringCipher::useDevice("device-0002", true);
    EXPECT_EQ(StringCipher::Encrypt("plain"), "plain");
    EXPECT_EQ(StringCipher::Decrypt("plain"), "plain");
}

}  // namespace
}  // namespace ovandrel::GameSecurity
