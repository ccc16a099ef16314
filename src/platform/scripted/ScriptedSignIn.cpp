/*
 * Queues sign-ins until the test answers them, oldest first, while requests for friends are
 * answered at once.
 */
#include "platform/scripted/ScriptedSignIn.h"

namespace ovandrel {

std::optional<SocialAccount> ScriptedSignIn::current(SocialNetwork network) const {
    const auto found = signedIn.find(network);
    if (found == signedIn.end()) return std::nullopt;
    return found->second;
}

void ScriptedSignIn::signIn(SocialNetwork network, Callback<const SignInResult&> done) {
    pending.push_back({network, std::move(done)});
}

void ScriptedSignIn::friends(SocialNetwork, int, Callback<const FriendsResult&> done) {
    ++friendRequests;
    done(friendsAnswer);
}

void ScriptedSignIn::succeed(const SocialAccount& account) {
    // There must be a waiting sign-in. It is copied and removed before its callback runs, since
    // the callback may start another sign-in and so change `pending`.
    const Pending oldest = pending.front();
    pending.erase(pending.begin());
    // Stored before the callback, so that `current` already finds the account from within it.
    signedIn[oldest.network] = account;
    oldest.done(SignInResult{.succeeded = true, .account = account});
}

void ScriptedSignIn::fail(const std::string& error) {
    const Pending oldest = pending.front();
    pending.erase(pending.begin());
    oldest.done(SignInResult{.error = error});
}

}  // namespace ovandrel
