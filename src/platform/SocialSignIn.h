#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"

namespace ovandrel {

enum class SocialNetwork { facebook, google };

/// A player's account on a social network.
struct SocialAccount {
    std::string id;
    std::string name;

    bool operator==(const SocialAccount&) const = default;
};

struct SignInResult {
    bool succeeded = false;
    SocialAccount account;
    /// Why it failed, for the player.
    std::string error;
};

struct FriendsResult {
    bool succeeded = false;
    std::vector<SocialAccount> friends;
    std::string error;
};

/// Signing in with a social network, and what the network tells of the player. Each request is answered once, on the
/// main thread.
class SocialSignIn {
public:
    virtual ~SocialSignIn() = default;

    /// The account signed in to that network in this run, if any.
    virtual std::optional<SocialAccount> current(SocialNetwork network) const = 0;
    /// Asks the player to sign in, even when an account is signed in already.
    virtual void signIn(SocialNetwork network, Callback<const SignInResult&> done) = 0;
    /// The player's friends on the network, at most `limit` of them; any number when `limit` is negative.
    virtual void friends(SocialNetwork network, int limit, Callback<const FriendsResult&> done) = 0;
};

}  // namespace ovandrel
