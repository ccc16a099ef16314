#pragma once

#include <functional>
#include <map>

#include "base/Handle.h"
#include "platform/Files.h"
#include "platform/SocialSignIn.h"

namespace ovandrel {

/// Signing in on a desktop, where no social network is at hand: a sheet that the scenes install asks the player for a
/// name, and may be cancelled. Each name keeps one long random number as its id, in the data folder, so that the same
/// name signs in to the same account on every run. Such an account has no friends.
class NameSheetSignIn final : public SocialSignIn, public Tracked {
public:
    /// The name typed, or nothing when the player cancelled.
    using NameAnswer = Callback<const std::optional<std::string>&>;
    using Presenter = std::function<void(SocialNetwork network, NameAnswer answer)>;

    explicit NameSheetSignIn(Files& files) : files_(files) {}

    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    std::optional<SocialAccount> current(SocialNetwork network) const override;
    void signIn(SocialNetwork network, Callback<const SignInResult&> done) override;
    void friends(SocialNetwork network, int limit, Callback<const FriendsResult&> done) override;

private:
    void answered(SocialNetwork network, const std::optional<std::string>& name,
                  const Callback<const SignInResult&>& done);
    std::string idFor(SocialNetwork network, const std::string& name);

    Files& files_;
    Presenter presenter_;
    std::map<SocialNetwork, SocialAccount> signedIn_;
};

}  // namespace ovandrel
