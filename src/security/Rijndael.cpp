/*
 * Implements Rijndael with 32-byte blocks and 32-byte keys, in CBC mode with padding. AES fixes
 * its blocks at 16 bytes, so an AES routine cannot stand in for this. The tables are computed at
 * compile time from field arithmetic, the constructor expands the key into round keys, and the
 * block functions apply them in place. encryptCbc and decryptCbc chain those blocks and add or
 * check the padding.
 */
#include "security/Rijndael.h"

#include <algorithm>

#include "security/CipherError.h"

namespace ovandrel::GameSecurity {
namespace {

using Byte = std::uint8_t;
using Table = std::array<Byte, 256>;

// Doubles a byte in the field: the cast drops the bit shifted out, and 0x1B makes up for it. 0xAE
// becomes 0x5C ^ 0x1B = 0x47.
constexpr Byte xtime(Byte x) {
    return static_cast<Byte>(x << 1 ^ (x & 0x80 ? 0x1B : 0));
}

// Adds up doublings of a for the bits set in b, with XOR as the addition: 3 times 3 is 3 ^ 6 = 5.
constexpr Byte multiply(Byte a, Byte b) {
    Byte product = 0;
    for (; b != 0; b >>= 1, a = xtime(a)) {
        if (b & 1) product ^= a;
    }
    return product;
}

constexpr Byte rotateLeft(Byte x, int by) {
    return static_cast<Byte>(x << by | x >> (8 - by));
}

// The multiplicative inverse of every byte in the field, 0 for 0. Powers of 3 run through every byte but 0, so the
// inverse of 3^i is 3^(255-i); walking the powers once keeps this within what any compiler evaluates at compile time.
constexpr Table makeFieldInverses() {
    Table power{};
    Table logarithm{};
    Byte x = 1;
    for (int i = 0; i < 255; ++i) {
        power[static_cast<std::size_t>(i)] = x;
        logarithm[x] = static_cast<Byte>(i);
        x = multiply(x, 3);
    }
    Table inverses{};
    for (int y = 1; y < 256; ++y) {
        // The remainder matters for y = 1: its logarithm is 0, and 255 has to wrap to power[0] =
        // 1, because power[255] is never filled.
        inverses[static_cast<std::size_t>(y)] =
            power[static_cast<std::size_t>((255 - logarithm[static_cast<std::size_t>(y)]) % 255)];
    }
    return inverses;
}

// Each entry is the inverse XORed with four rotations of itself and 0x63. For 1 that is 0x1F ^
// 0x63 = 0x7C; 0 has inverse 0 and gives 0x63.
constexpr Table makeSbox() {
    constexpr Table inverses = makeFieldInverses();
    Table box{};
    for (std::size_t x = 0; x < 256; ++x) {
        const Byte inverse = inverses[x];
        box[x] = static_cast<Byte>(inverse ^ rotateLeft(inverse, 1) ^ rotateLeft(inverse, 2) ^ rotateLeft(inverse, 3) ^
                                   rotateLeft(inverse, 4) ^ 0x63);
    }
    return box;
}

// Works because the S-box holds each byte value exactly once, so every place of the inverse is
// filled.
constexpr Table makeInverse(const Table& box) {
    Table inverse{};
    for (std::size_t x = 0; x < 256; ++x) inverse[box[x]] = static_cast<Byte>(x);
    return inverse;
}

constexpr Table kSbox = makeSbox();
constexpr Table kInverseSbox = makeInverse(kSbox);
static_assert(kSbox[0x00] == 0x63 && kSbox[0x53] == 0xED);

// How far each row moves left with eight columns to a block.
constexpr std::array<std::size_t, 4> kRowShift = {0, 1, 3, 4};
constexpr std::size_t kColumns = Rijndael::kBlockBytes / 4;
constexpr std::size_t kKeyWords = Rijndael::kKeyBytes / 4;

void substitute(Rijndael::Block& block, const Table& box) {
    for (Byte& b : block) b = box[b];
}

// Bytes lie column by column, so a row's neighbours are 4 apart. The copy is needed because
// targets overwrite bytes still to be read. Going back shifts by 8 minus the amount: in row 2,
// column 0 takes from column 3, and the inverse returns it by letting column 3 take from (3 + 5) %
// 8 = 0.
void shiftRows(Rijndael::Block& block, bool inverse) {
    const Rijndael::Block before = block;
    for (std::size_t row = 1; row < 4; ++row) {
        for (std::size_t column = 0; column < kColumns; ++column) {
            const std::size_t from = (column + (inverse ? kColumns - kRowShift[row] : kRowShift[row])) % kColumns;
            block[4 * column + row] = before[4 * from + row];
        }
    }
}

// Each new byte mixes all four old ones of its column, hence the copy in a. The factors turn with
// the row: forward, row 1 is 2*a[1] ^ 3*a[2] ^ a[3] ^ a[0].
void mixColumns(Rijndael::Block& block, bool inverse) {
    const std::array<Byte, 4> factors = inverse ? std::array<Byte, 4>{14, 11, 13, 9} : std::array<Byte, 4>{2, 3, 1, 1};
    for (std::size_t column = 0; column < kColumns; ++column) {
        const std::array<Byte, 4> a = {block[4 * column], block[4 * column + 1], block[4 * column + 2],
                                       block[4 * column + 3]};
        for (std::size_t row = 0; row < 4; ++row) {
            Byte mixed = 0;
            for (std::size_t k = 0; k < 4; ++k) mixed ^= multiply(a[(row + k) % 4], factors[k]);
            block[4 * column + row] = mixed;
        }
    }
}

// Never 0: 5 bytes get 27 more, and a text that already fills its blocks gets a whole block of 32,
// so there is always padding to remove.
std::size_t paddingLength(std::size_t length) {
    return Rijndael::kBlockBytes - length % Rijndael::kBlockBytes;
}

}  // namespace

Rijndael::Rijndael(std::string_view key) {
    if (key.size() != kKeyBytes) throw CipherError("the Rijndael key must have 32 bytes");
    std::copy(key.begin(), key.end(), roundKeys_.begin());
    Byte roundConstant = 1;
    // The first eight words are the key itself. Each later word is the one eight places back XORed
    // with the word before it, so they must be made in order: word 9 comes from words 1 and 8.
    for (std::size_t word = kKeyWords; word < roundKeys_.size() / 4; ++word) {
        std::array<Byte, 4> temp = {roundKeys_[4 * word - 4], roundKeys_[4 * word - 3], roundKeys_[4 * word - 2],
                                    roundKeys_[4 * word - 1]};
        if (word % kKeyWords == 0) {
            // At every eighth word the previous one is turned by a byte and substituted, and the
            // round constant, doubled each time, keeps the steps different.
            temp = {static_cast<Byte>(kSbox[temp[1]] ^ roundConstant), kSbox[temp[2]], kSbox[temp[3]], kSbox[temp[0]]};
            roundConstant = xtime(roundConstant);
        } else if (word % kKeyWords == 4) {
            for (Byte& b : temp) b = kSbox[b];
        }
        for (std::size_t k = 0; k < 4; ++k) roundKeys_[4 * word + k] = roundKeys_[4 * (word - kKeyWords) + k] ^ temp[k];
    }
}

// Round n uses the 32 bytes from 32 * n. XOR undoes itself, so both directions share this method.
void Rijndael::addRoundKey(Block& block, int round) const {
    const std::size_t offset = static_cast<std::size_t>(round) * kBlockBytes;
    for (std::size_t i = 0; i < kBlockBytes; ++i) block[i] ^= roundKeys_[offset + i];
}

void Rijndael::encryptBlock(Block& block) const {
    addRoundKey(block, 0);
    for (int round = 1; round <= kRounds; ++round) {
        substitute(block, kSbox);
        shiftRows(block, false);
        // The last round leaves out the mixing, and decryptBlock relies on that by starting
        // without it.
        if (round < kRounds) mixColumns(block, false);
        addRoundKey(block, round);
    }
}

// Undoes the rounds from last to first. Shifting and substituting may swap places, since one moves
// bytes and the other changes them by value alone, but the round key must come off before the
// columns are unmixed.
void Rijndael::decryptBlock(Block& block) const {
    addRoundKey(block, kRounds);
    for (int round = kRounds - 1; round >= 0; --round) {
        shiftRows(block, true);
        substitute(block, kInverseSbox);
        addRoundKey(block, round);
        if (round > 0) mixColumns(block, true);
    }
}

std::string Rijndael::encryptCbc(std::string_view iv, std::string_view plain) const {
    if (iv.size() != kBlockBytes) throw CipherError("the Rijndael IV must have 32 bytes");
    std::string padded(plain);
    padded.append(paddingLength(plain.size()), static_cast<char>(paddingLength(plain.size())));

    // Holds the IV at first and then the latest cipher block, which is XORed into the next piece
    // of text before enciphering.
    Block chain;
    std::copy(iv.begin(), iv.end(), chain.begin());
    std::string cipher;
    cipher.reserve(padded.size());
    for (std::size_t at = 0; at < padded.size(); at += kBlockBytes) {
        for (std::size_t i = 0; i < kBlockBytes; ++i) chain[i] ^= static_cast<Byte>(padded[at + i]);
        encryptBlock(chain);
        cipher.append(chain.begin(), chain.end());
    }
    return cipher;
}

std::string Rijndael::decryptCbc(std::string_view iv, std::string_view cipher) const {
    if (iv.size() != kBlockBytes) throw CipherError("the Rijndael IV must have 32 bytes");
    // Ruling out the empty text also ensures that there is a last byte to read the padding from.
    if (cipher.empty() || cipher.size() % kBlockBytes != 0) throw CipherError("not a whole number of cipher blocks");

    Block previous;
    std::copy(iv.begin(), iv.end(), previous.begin());
    std::string plain;
    plain.reserve(cipher.size());
    for (std::size_t at = 0; at < cipher.size(); at += kBlockBytes) {
        Block block;
        std::copy(cipher.begin() + static_cast<std::ptrdiff_t>(at),
                  cipher.begin() + static_cast<std::ptrdiff_t>(at + kBlockBytes), block.begin());
        // decryptBlock works in place, yet the next block needs this one in its enciphered form.
        const Block received = block;
        decryptBlock(block);
        for (std::size_t i = 0; i < kBlockBytes; ++i) plain += static_cast<char>(block[i] ^ previous[i]);
        previous = received;
    }

    const auto padding = static_cast<std::size_t>(static_cast<Byte>(plain.back()));
    // The range is checked first, so a last byte of 0 or 33 fails at once and the loop stays
    // within the final block. A 5-byte text must end in 27 bytes of value 27.
    bool valid = padding >= 1 && padding <= kBlockBytes;
    for (std::size_t i = 0; valid && i < padding; ++i) {
        valid = static_cast<Byte>(plain[plain.size() - 1 - i]) == padding;
    }
    if (!valid) throw CipherError("the padding does not check out");
    plain.resize(plain.size() - padding);
    return plain;
}

}  // namespace ovandrel::GameSecurity
