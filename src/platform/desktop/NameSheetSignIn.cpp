/*
 * Signs a player in by a typed name, giving each name a random id per network that is kept in a
 * file. signIn passes the question to the presenter, answered checks the reply, and idFor finds
 * the id or makes one. Accounts signed in are remembered in memory only, so current returns
 * nothing after a start until the player signs in again.
 */
#include "platform/desktop/NameSheetSignIn.h"

#include <sstream>

#include "base/Log.h"
#include "platform/SecureRandom.h"

namespace ovandrel {
namespace {

constexpr std::size_t kIdDigits = 18;
constexpr std::size_t kLongestName = 64;

const char* fileFor(SocialNetwork network) {
    return network == SocialNetwork::facebook ? "accounts-facebook" : "accounts-google";
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // For two spaces, "Ann" and one space, first is 2 and the last kept position 4, so 4 - 2 + 1 =
    // 3 characters are taken.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool printable(const std::string& name) {
    for (const char c : name) {
        // The cast matters where char is signed: the bytes of accented letters in UTF-8 would be
        // negative and be refused as control characters.
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7F) return false;
    }
    return true;
}

}  // namespace

std::optional<SocialAccount> NameSheetSignIn::current(SocialNetwork network) const {
    const auto found = signedIn_.find(network);
    if (found == signedIn_.end()) return std::nullopt;
    return found->second;
}

void NameSheetSignIn::signIn(SocialNetwork network, Callback<const SignInResult&> done) {
    if (!presenter_) {
        done(SignInResult{.error = "Signing in is not available here"});
        return;
    }
    // The answer may come after signIn has returned, so network and done are captured by value.
    presenter_(network, bindTo(*this, [this, network, done](const std::optional<std::string>& name) {
                   answered(network, name, done);
               }));
}

void NameSheetSignIn::answered(SocialNetwork network, const std::optional<std::string>& typed,
                               const Callback<const SignInResult&>& done) {
    if (!typed) {
        done(SignInResult{.error = "Signing in was cancelled"});
        return;
    }
    const std::string name = trimmed(*typed);
    if (name.empty() || name.size() > kLongestName || !printable(name)) {
        done(SignInResult{.error = "A name of 1 to 64 letters is needed"});
        return;
    }
    const SocialAccount account{idFor(network, name), name};
    // A second sign-in to the same network replaces the account of the first.
    signedIn_[network] = account;
    done(SignInResult{.succeeded = true, .account = account});
}

// One line per name: the id, a tab and the name.
std::string NameSheetSignIn::idFor(SocialNetwork network, const std::string& name) {
    const std::string stored = files_.read(fileFor(network)).value_or("");
    std::istringstream lines(stored);
    for (std::string line; std::getline(lines, line);) {
        // The first tab ends the id. Names need no escaping, as printable has already refused
        // those with tabs or line breaks. The comparison is exact, so "Ann" and "ann" get
        // different ids.
        const auto tab = line.find('\t');
        if (tab != std::string::npos && line.substr(tab + 1) == name) return line.substr(0, tab);
    }
    std::string id = SecureRandom::digits(kIdDigits);
    // The file is written anew with the old lines first, so known names keep their ids. If that
    // fails, the id is still returned and the sign-in succeeds.
    if (!files_.write(fileFor(network), stored + id + '\t' + name + '\n')) {
        logs::warning("The account of \"{}\" could not be kept; it serves this run only", name);
    }
    return id;
}

void NameSheetSignIn::friends(SocialNetwork, int, Callback<const FriendsResult&> done) {
    done(FriendsResult{.succeeded = true});
}

}  // namespace ovandrel
