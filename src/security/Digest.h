#pragma once

#include <string>
#include <string_view>

/// The message digests that the ciphers and the salted hash are built from, as raw bytes.
namespace ovandrel::GameSecurity::Digest {

std::string md5(std::string_view bytes);
std::string sha1(std::string_view bytes);
/// Two lower-case hexadecimal digits a byte.
std::string hex(std::string_view bytes);
/// `count` bytes from the system's cryptographic random source.
std::string randomBytes(std::size_t count);

}  // namespace ovandrel::GameSecurity::Digest
