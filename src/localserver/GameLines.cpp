/*
 * Handles one line of the game protocol and returns the reply line, or nothing when no reply can
 * be given. A leading "#" sends the line to the key exchange, which registers a session cipher and
 * returns its index. Later lines quote that index, which selects the cipher used both to read the
 * request and to encipher the reply. A client must therefore finish an exchange before its first
 * request.
 */
#include "localserver/GameLines.h"

#include "base/Base64.h"
#include "base/Log.h"

namespace ovandrel {
namespace {

// Eighteen decimal digits always fit in a signed 64-bit integer, so parseIndex cannot overflow.
constexpr std::size_t kLongestIndex = 18;

// Takes plain digits only; a sign, a space or an empty text gives no index.
std::optional<std::int64_t> parseIndex(std::string_view text) {
    if (text.empty() || text.size() > kLongestIndex) return std::nullopt;
    std::int64_t index = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        index = index * 10 + (c - '0');
    }
    return index;
}

}  // namespace

GameLines::GameLines(const ServerKey& key, SessionKeys& sessions, RequestTable& requests)
    : key_(key), sessions_(sessions), requests_(requests) {}

std::optional<std::string> GameLines::answer(std::string_view line) {
    if (!line.empty() && line.front() == '#') return exchangeKey(line.substr(1));
    return serve(line);
}

std::optional<std::string> GameLines::exchangeKey(std::string_view wrapped) {
    const auto bytes = Base64::decode(wrapped);
    const auto text = bytes ? key_.decrypt(*bytes) : std::nullopt;
    if (!text) {
        logs::info("A key exchange did not unwrap");
        return std::nullopt;
    }
    const auto at = text->find('@');
    const auto key = Base64::decode(std::string_view{*text}.substr(0, at == std::string::npos ? 0 : at));
    const auto iv = at == std::string::npos ? std::nullopt : Base64::decode(std::string_view{*text}.substr(at + 1));
    // Without an "@" the IV is absent, so the line is rejected here. Both parts must have the
    // exact cipher size before a SessionCipher is built from them.
    if (!key || !iv || key->size() != SessionCipher::kSize || iv->size() != SessionCipher::kSize) {
        logs::info("A key exchange carried no key");
        return std::nullopt;
    }
    return std::to_string(sessions_.add(SessionCipher{*key, *iv}));
}

std::optional<std::string> GameLines::serve(std::string_view line) {
    const auto at = line.find('@');
    if (at == std::string_view::npos) return std::nullopt;
    const auto index = parseIndex(line.substr(0, at));
    const auto cipher = index ? sessions_.find(*index) : std::nullopt;
    if (!cipher) return std::nullopt;
    const auto envelope = cipher->decrypt(line.substr(at + 1));
    if (!envelope) return std::nullopt;
    const auto request = Json::tryParse(*envelope);
    // From here on the cipher is known to work, so an envelope that is not JSON still gets an
    // error reply, enciphered like any other.
    const Json reply = request ? requests_.serve(*request) : RequestTable::error("Bad request");
    return cipher->encrypt(reply.dump());
}

}  // namespace ovandrel
