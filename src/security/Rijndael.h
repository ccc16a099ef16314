#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ovandrel::GameSecurity {

/// The Rijndael cipher with a 256-bit block and a 256-bit key (14 rounds), which the fixed-key cipher shares with
/// the server. AES keeps the block at 128 bits, so no library offers this one.
class Rijndael {
public:
    static constexpr std::size_t kBlockBytes = 32;
    static constexpr std::size_t kKeyBytes = 32;
    using Block = std::array<std::uint8_t, kBlockBytes>;

    /// Throws `CipherError` unless the key has 32 bytes.
    explicit Rijndael(std::string_view key);

    void encryptBlock(Block& block) const;
    void decryptBlock(Block& block) const;

    /// CBC with PKCS#7 padding to a whole number of blocks; `iv` has 32 bytes.
    std::string encryptCbc(std::string_view iv, std::string_view plain) const;
    /// Throws `CipherError` when the length is no whole number of blocks or the padding does not check out.
    std::string decryptCbc(std::string_view iv, std::string_view cipher) const;

private:
    static constexpr int kRounds = 14;

    void addRoundKey(Block& block, int round) const;

    std::array<std::uint8_t, kBlockBytes*(kRounds + 1)> roundKeys_{};
};

}  // namespace ovandrel::GameSecurity
