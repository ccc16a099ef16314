/*
 * Converts between bytes and base64 text in one pass each way. A table built at compile time gives
 * decode the value of each character or marks it as blank or invalid.
 */
#include "localserver/Base64.h"

#include <array>

namespace ovandrel::base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kInvalid = -1;
constexpr int kSkip = -2;

constexpr std::array<int, 256> makeTable() {
    std::array<int, 256> table{};
    for (int& entry : table) entry = kInvalid;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = int(i);
    for (const char blank : {' ', '\n', '\r', '\t'}) table[static_cast<unsigned char>(blank)] = kSkip;
    return table;
}
constexpr auto kTable = makeTable();

}  // namespace

std::string encode(std::string_view bytes) {
    std::string text;
    // Every three bytes, or part of three, become four characters: 4 bytes give (4 + 2) / 3 * 4 =
    // 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned value = (static_cast<unsigned char>(bytes[i]) << 16) |
                               (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0}) text += kAlphabet[(value >> shift) & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        const unsigned value = static_cast<unsigned char>(bytes[i]) << 16;
        text += kAlphabet[(value >> 18) & 63];
        text += kAlphabet[(value >> 12) & 63];
        text += "==";
    } else if (rest == 2) {
        const unsigned value = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        text += kAlphabet[(value >> 18) & 63];
        text += kAlphabet[(value >> 12) & 63];
        text += kAlphabet[(value >> 6) & 63];
        text += '=';
    }
    return text;
}

std::optional<std::string> decode(std::string_view text) {
    std::string bytes;
    unsigned value = 0;
    int bits = 0;
    int symbols = 0;
    int padding = 0;
    for (const char c : text) {
        const int entry = kTable[static_cast<unsigned char>(c)];
        if (entry == kSkip) continue;
        // The table marks "=" as invalid, so it must be caught before the test below, which also
        // refuses data after padding.
        if (c == '=') {
            ++padding;
            ++symbols;
            continue;
        }
        if (entry == kInvalid || padding) return std::nullopt;
        ++symbols;
        value = (value << 6) | unsigned(entry);
        bits += 6;
        // Once eight bits are waiting, the top ones form a byte: "TWE=" brings 18 bits, giving the
        // two bytes "Ma", and the last 2 bits are dropped.
        if (bits >= 8) {
            bits -= 8;
            bytes += char((value >> bits) & 0xFF);
        }
    }
    // Blanks are not counted, so wrapped text passes. Empty text decodes to an empty string, not
    // to nothing.
    if (symbols % 4 || padding > 2) return std::nullopt;
    return bytes;
}

}  // namespace ovandrel::base64
