#pragma once

#include <map>
#include <vector>

#include "platform/SocialSignIn.h"

namespace ovandrel {

/// Social sign-in that a test drives: sign-ins wait for the test's answer, and the test sets who is signed in and
/// who the friends are.
class ScriptedSignIn final : public SocialSignIn {
public:
    struct Pending {
        SocialNetwork network;
        Callback<const SignInResult&> done;
    };

    std::optional<SocialAccount> current(SocialNetwork network) const override;
    void signIn(SocialNetwork network, Callback<const SignInResult&> done) override;
    void friends(SocialNetwork network, int limit, Callback<const FriendsResult&> done) override;

    /// Answers the oldest waiting sign-in; a success also signs the account in.
    void succeed(const SocialAccount& account);
    void fail(const std::string& error);

    std::map<SocialNetwork, SocialAccount> signedIn;
    FriendsResult friendsAnswer{.succeeded = true};
    std::vector<Pending> pending;
    int friendRequests = 0;
};

}  // namespace ovandrel
