/*
 * Random bytes come from OpenSSL's generator, and the two text forms are built from them: `hex`
 * writes each byte as two digits, while `digits` keeps drawing until enough bytes have passed its
 * filters.
 */
#include "platform/SecureRandom.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace ovandrel {

std::string SecureRandom::bytes(std::size_t count) {
    std::string out(count, '\0');
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system gave no random bytes");
    }
    return out;
}

std::string SecureRandom::hex(std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const char byte : bytes(count)) {
        const auto value = static_cast<unsigned char>(byte);
        out += kDigits[value >> 4];
        out += kDigits[value & 0xF];
    }
    return out;
}

std::string SecureRandom::digits(std::size_t count) {
    std::string out;
    // Dropped bytes can leave the text short, so another batch is drawn. For two digits, the bytes
    // 13, 250, 40 give "30": 3, nothing, then 0, allowed once it is not first.
    while (out.size() < count) {
        // Bytes of 250 and above are dropped so that every digit is equally likely.
        for (const char byte : bytes(count)) {
            const auto value = static_cast<unsigned char>(byte);
            if (value >= 250 || out.size() == count) continue;
            const char digit = static_cast<char>('0' + value % 10);
            if (out.empty() && digit == '0') continue;
            out += digit;
        }
    }
    return out;
}

}  // namespace ovandrel
