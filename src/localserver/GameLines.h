#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "localserver/RequestTable.h"
#include "localserver/ServerKey.h"
#include "localserver/SessionKeys.h"

namespace ovandrel {

/// The line protocol: a key-exchange line ("#" and the RSA-wrapped session key and IV) is answered with the key's
/// index in clear; a request line (the index, "@", the enciphered envelope) with the enciphered reply. A line that
/// names no known key, or does not decipher under it, gets no answer at all, since none could be read.
class GameLines {
public:
    GameLines(const ServerKey& key, SessionKeys& sessions, RequestTable& requests);

    std::optional<std::string> answer(std::string_view line);

private:
    std::optional<std::string> exchangeKey(std::string_view wrapped);
    std::optional<std::string> serve(std::string_view line);

    const ServerKey& key_;
    SessionKeys& sessions_;
    RequestTable& requests_;
};

}  // namespace ovandrel
