#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "localserver/ServerRequest.h"

namespace ovandrel {

/// A reward as it travels: "type,value,amount", with type 0 a currency (value its number), 1 an item and 2 a
/// sheep (value its key). Granting books it exactly as the game books it on its side.
struct Reward {
    int type = -1;
    std::string value;
    std::int64_t amount = 0;

    /// Nothing (type -1) when the text is not such a reward.
    static Reward parse(std::string_view text);
    /// The stats key of a currency number, as the game maps it.
    static std::string currencyKey(int currency);

    /// Grants it to the account; a sheep comes back as the new pet's members, anything else as an empty object.
    Json grant(ServerRequest& request) const;
};

}  // namespace ovandrel
