/*
 * Runs AES-CBC through OpenSSL's EVP interface. encrypt and decrypt share run, which differs only
 * in a direction flag and an error text; each call sets up its own context, so nothing carries
 * over between calls.
 */
#include "security/AesCbc.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "security/CipherError.h"

namespace ovandrel::GameSecurity {
namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Picks the variant from the key's length. The sizes must be checked here, because OpenSSL gets
// bare pointers and reads as many bytes as the cipher calls for; a 24-byte key is refused.
const EVP_CIPHER* cipherFor(std::string_view key, std::string_view iv) {
    if (iv.size() != AesCbc::kBlockBytes) throw CipherError("the AES IV must have 16 bytes");
    if (key.size() == 16) return EVP_aes_128_cbc();
    if (key.size() == 32) return EVP_aes_256_cbc();
    throw CipherError("the AES key must have 16 or 32 bytes");
}

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string run(bool encrypt, std::string_view key, std::string_view iv, std::string_view input) {
    const EVP_CIPHER* cipher = cipherFor(key, iv);
    const std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, bytes(key), bytes(iv), encrypt ? 1 : 0) != 1) {
        throw CipherError("the AES cipher cannot be set up");
    }
    // Padding adds 1 to 16 bytes, so one extra block is enough room: 5 bytes become 16, and 16
    // become 32.
    std::string output(input.size() + AesCbc::kBlockBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, bytes(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
        // OpenSSL queues errors per thread; entries left behind could be taken for the failure of
        // a later call.
        ERR_clear_error();
        throw CipherError(encrypt ? "the text cannot be enciphered" : "the text does not decipher under this key");
    }
    // Cuts off the unused room; after deciphering, the padding goes too.
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return output;
}

}  // namespace

std::string AesCbc::encrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    return run(true, key, iv, plain);
}

std::string AesCbc::decrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    return run(false, key, iv, cipher);
}

}  // namespace ovandrel::GameSecurity
