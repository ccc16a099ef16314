#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ovandrel {

/// The server's RSA key, which the client uses to wrap its session key. Made at the first start and kept in the
/// data folder, readable by its owner only.
class ServerKey {
public:
    /// Loads the key from `file`, or makes a new one there when the file does not exist.
    static ServerKey loadOrCreate(const std::filesystem::path& file);

    ServerKey(ServerKey&&) noexcept;
    ServerKey& operator=(ServerKey&&) noexcept;
    ~ServerKey();

    /// The base64 text of the modulus' big-endian bytes, as the public-key page gives it.
    std::string modulusBase64() const;
    /// Removes the PKCS#1 v1.5 wrapping; nothing when the bytes were not made for this key.
    std::optional<std::string> decrypt(std::string_view wrapped) const;
    /// Wraps `text` for this key, as a client does.
    std::string encrypt(std::string_view text) const;

private:
    struct Key;
    explicit ServerKey(std::unique_ptr<Key> key);
    std::unique_ptr<Key> key_;
};

}  // namespace ovandrel
