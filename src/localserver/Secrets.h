#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovandrel::secrets {

/// 32 lower-case hexadecimal digits, for an access token.
std::string token();
/// What the accounts keep of a token: its SHA-256, so a copy of the accounts opens no session.
std::string tokenDigest(std::string_view token);
/// A password a player can copy from the screen: letters and digits that cannot be mistaken for each other.
std::string password();
/// A whole number from 0 up to, but without, `end`, with no bias.
std::uint64_t below(std::uint64_t end);

/// A salted, slow digest of a password, with its parameters, fit to store.
std::string hashPassword(std::string_view password);
/// Whether `password` gives `stored`, compared in constant time.
bool passwordMatches(std::string_view password, std::string_view stored);

}  // namespace ovandrel::secrets
