/*
 * Converts between bytes and Base64 text by way of 24-bit groups: three bytes on one side, four
 * symbols of six bits on the other. `encode` pads a short last group, and `decode` drops blanks
 * first and then gives nothing at the first misplaced symbol.
 */
#include "base/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ovandrel::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
constexpr int kNotInAlphabet = -1;

// Inverts the alphabet at compile time, so that decoding is one lookup per symbol; "=" stays
// outside it and is handled apart.
constexpr std::array<int, 256> makeValues() {
    std::array<int, 256> values{};
    values.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return values;
}

constexpr std::array<int, 256> kValues = makeValues();

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::string encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 5 bytes give (5 + 2) / 3 * 4 = 8 symbols.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            group = group << 8 | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // `count` bytes fill `count` + 1 symbols, the rest is padding. For "M" the group is
            // 0x4D0000, its first two symbols are 19 and 16, and the result is "TQ==".
            out += k <= count ? kAlphabet[group >> (18 - 6 * k) & 0x3F] : kPad;
        }
    }
    return out;
}

std::optional<std::string> decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (const char c : text) {
        if (!isBlank(c)) symbols += c;
    }
    // Counted after the blanks are gone, so line breaks do not upset it. Empty text passes and
    // decodes to an empty string, not to nothing.
    if (symbols.size() % 4 != 0) return std::nullopt;

    std::string out;
    out.reserve(symbols.size() / 4 * 3);
    for (std::size_t i = 0; i < symbols.size(); i += 4) {
        const bool last = i + 4 == symbols.size();
        std::size_t padding = 0;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = symbols[i + k];
            if (c == kPad) {
                // Padding only closes the last group, and only its last one or two places.
                if (!last || k < 2) return std::nullopt;
                ++padding;
                // Keeps the earlier symbols in their places, as if the padding were zero bits.
                group <<= 6;
                continue;
            }
            const int value = kValues[static_cast<unsigned char>(c)];
            if (value == kNotInAlphabet || padding > 0) return std::nullopt;
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        for (std::size_t k = 0; k < 3 - padding; ++k) out += static_cast<char>(group >> (16 - 8 * k) & 0xFF);
    }
    return out;
}

}  // namespace ovandrel::Base64
