/*
 * Wraps OpenSSL's one-shot digests and random source, and spells bytes as hexadecimal text. The
 * digests are raw bytes, so a caller that wants text passes them through hex.
 */
#include "security/Digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "security/CipherError.h"

namespace ovandrel::GameSecurity::Digest {
namespace {

std::string digest(const EVP_MD* kind, std::string_view bytes) {
    std::string out(static_cast<std::size_t>(EVP_MD_get_size(kind)), '\0');
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(out.data()), &length, kind, nullptr) !=
        1) {
        throw CipherError("the digest cannot be made");
    }
    // The length OpenSSL reports decides the result: 16 bytes for MD5, 20 for SHA-1.
    out.resize(length);
    return out;
}

}  // namespace

std::string md5(std::string_view bytes) {
    return digest(EVP_md5(), bytes);
}

std::string sha1(std::string_view bytes) {
    return digest(EVP_sha1(), bytes);
}

std::string hex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // char may be signed, and a negative value would give a wrong index after the shift. 0xE9
        // yields "e", then "9".
        const auto b = static_cast<unsigned char>(c);
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

std::string randomBytes(std::size_t count) {
    std::string out(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        throw CipherError("the system's random source failed");
    }
    return out;
}

}  // namespace ovandrel::GameSecurity::Digest
