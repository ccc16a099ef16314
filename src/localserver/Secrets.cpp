/*
 * Makes access tokens and passwords from random bytes, and digests them for storage. A token gets
 * a plain digest that can be searched for, while a password gets a salted one that can only be
 * checked by deriving it again. hashPassword writes scheme, iterations, salt and digest joined by
 * '$', and passwordMatches takes the same four parts apart, so the two must change together.
 */
#include "localserver/Secrets.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>
#include <vector>

#include "security/Digest.h"

namespace ovandrel::secrets {
namespace {

constexpr int kIterations = 60000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kDigestBytes = 32;
constexpr std::size_t kPasswordLength = 10;
// Leaves out i, l, o, 0 and 1, which leaves 31 characters.
constexpr std::string_view kPasswordAlphabet = "abcdefghjkmnpqrstuvwxyz23456789";
constexpr std::string_view kScheme = "pbkdf2-sha256";

std::string derive(std::string_view password, std::string_view salt, int iterations) {
    std::string digest(kDigestBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                          int(salt.size()), iterations, EVP_sha256(), int(digest.size()),
                          reinterpret_cast<unsigned char*>(digest.data())) != 1)
        throw std::runtime_error("password digest failed");
    return digest;
}

// An odd number of digits gives an empty result, which passwordMatches rejects.
std::string fromHex(std::string_view hex) {
    std::string bytes;
    if (hex.size() % 2) return bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += char(std::stoi(std::string{hex.substr(i, 2)}, nullptr, 16));
    return bytes;
}

// The parts are views into `text` and must not outlive it. Neighbouring separators give an empty
// part, so the count is one more than the number of separators.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

std::string token() {
    return GameSecurity::Digest::hex(GameSecurity::Digest::randomBytes(16));
}

// No salt here: the same token must give the same digest, or the account could not be found by an
// equality query.
std::string tokenDigest(std::string_view token) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(token.data(), token.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("token digest failed");
    return GameSecurity::Digest::hex(std::string_view{reinterpret_cast<const char*>(digest), length});
}

std::uint64_t below(std::uint64_t end) {
    if (end <= 1) return 0;
    // The largest multiple of `end` that fits. For 31 the remainder of UINT64_MAX is 15, so the
    // top values from UINT64_MAX - 15 upward are drawn again; keeping them would make small
    // results slightly likelier.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % end;
    for (;;) {
        std::uint64_t value = 0;
        const std::string bytes = GameSecurity::Digest::randomBytes(sizeof value);
        // Without the cast a negative char would be sign-extended and overwrite the bytes already
        // gathered.
        for (const char byte : bytes) value = (value << 8) | static_cast<unsigned char>(byte);
        if (value < limit) return value % end;
    }
}

std::string password() {
    std::string text;
    for (std::size_t i = 0; i < kPasswordLength; ++i) text += kPasswordAlphabet[below(kPasswordAlphabet.size())];
    return text;
}

std::string hashPassword(std::string_view password) {
    const std::string salt = GameSecurity::Digest::randomBytes(kSaltBytes);
    // The iteration count is stored with the digest, so changing kIterations leaves existing
    // passwords verifiable.
    return fmt::format("{}${}${}${}", kScheme, kIterations, GameSecurity::Digest::hex(salt),
                       GameSecurity::Digest::hex(derive(password, salt, kIterations)));
}

bool passwordMatches(std::string_view password, std::string_view stored) {
    const auto parts = split(stored, '$');
    if (parts.size() != 4 || parts[0] != kScheme) return false;
    int iterations = 0;
    try {
        iterations = std::stoi(std::string{parts[1]});
    } catch (const std::exception&) {
        return false;
    }
    const std::string salt = fromHex(parts[2]);
    const std::string expected = fromHex(parts[3]);
    // The size check also keeps the comparison below, which reads kDigestBytes from both sides,
    // within `expected`.
    if (iterations <= 0 || salt.empty() || expected.size() != kDigestBytes) return false;
    const std::string actual = derive(password, salt, iterations);
    return CRYPTO_memcmp(actual.data(), expected.data(), kDigestBytes) == 0;
}

}  // namespace ovandrel::secrets
