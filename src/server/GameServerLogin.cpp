#include "base/Log.h"
#include "security/CipherError.h"
#include "security/postData.h"
#include "server/GameServer.h"
#include "server/GameServerState.h"
#include "server/NetworkManager.h"
#include "server/ServerPlatform.h"
#include "server/TcpForm.h"

namespace ovandrel::MorVaneLogin {
namespace {

constexpr const char* kRecoveryNick = "Player";
constexpr const char* kSignInFailed = "SignIn Filed, Error: ";
constexpr const char* kBindFailed = "Bind Filed, Error: ";
const std::vector<std::string> kPermissions{"android.permission.READ_CONTACTS", "android.permission.READ_PHONE_STATE",
                                            "android.permission.WRITE_EXTERNAL_STORAGE"};

SocialSignIn& social() {
    return MorvaneConnection::platform().signIn;
}

// The account id of the stored record, 0 when it does not read; nothing when there is no record.
std::optional<std::int64_t> storedAccountId() {
    const auto record = MorvaneConnection::platform().preferences.get(kAccountRecord);
    if (!record) return std::nullopt;
    try {
        const std::string plain = GameSecurity::postData::Decrypt(*record);
        if (plain.size() < kAccountIdLength) return 0;
        return Json(plain.substr(0, kAccountIdLength)).asInt64();
    } catch (const GameSecurity::CipherError&) {
        return 0;
    }
}

}  // namespace

void GameServer::qlogin(std::string nick, std::string language, MorVaneProfileCallback callback) {
    if (refused("GameServer.login", false, callback)) return;
    session().lang = language;
    GameServer& server = instance();
    server.caches_->loginInitiated = true;
    server.qloginWWW(std::nullopt, std::nullopt, std::move(nick), std::move(language), std::nullopt,
                     std::move(callback));
}

void GameServer::rlogin(std::string pass, std::string language, MorVaneProfileCallback callback) {
    if (refused("GameServer.login", false, callback)) return;
    session().lang = language;
    GameServer& server = instance();
    server.caches_->loginInitiated = true;
    server.qloginWWW(std::nullopt, std::nullopt, kRecoveryNick, std::move(language), std::move(pass),
                     std::move(callback));
}

void GameServer::loginFB(std::string language, MorVaneProfileCallback callback) {
    if (!session().gameID) logs::info("GameServer.loginFB : Game ID not set");
    if (refused("GameServer.loginFB", false, callback)) return;
    session().lang = std::move(language);
    GameServer& server = instance();
    server.caches_->loginCB = std::move(callback);
    server.caches_->loginInitiated = true;
    server.loginWithFacebook();
}

void GameServer::loginWithFacebook() {
    if (auto account = social().current(SocialNetwork::facebook)) {
        return onFacebookUser(SignInResult{.succeeded = true, .account = *account});
    }
    social().signIn(SocialNetwork::facebook, bindTo(*this, [this](const SignInResult& result) {
                        if (!result.succeeded) return caches_->loginCB(kSignInFailed + result.error, std::nullopt);
                        onFacebookUser(result);
                    }));
}

void GameServer::onFacebookUser(const SignInResult& result) {
    if (!result.succeeded) return caches_->loginCB(result.error, std::nullopt);
    caches_->pFbInfo = {result.account.id, result.account.name, std::nullopt};
    startRoutine(GetFacebookFriend());
    qloginWWW(result.account.id, std::nullopt, result.account.name, session().lang.value_or(""), std::nullopt,
              caches_->loginCB);
}

void GameServer::loginGoogle(std::string language, MorVaneProfileCallback callback) {
    loginGoogle(std::move(language), 0, std::move(callback));
}

void GameServer::loginGoogle(std::string language, int, MorVaneProfileCallback callback) {
    if (refused("GameServer.login", false, callback)) return;
    session().lang = language;
    GameServer& server = instance();
    server.caches_->loginCB = std::move(callback);
    server.caches_->loginInitiated = true;
    if (auto account = social().current(SocialNetwork::google)) {
        return server.qloginWWW(std::nullopt, account->id, account->name, language, std::nullopt,
                                server.caches_->loginCB);
    }
    social().signIn(SocialNetwork::google, bindTo(server, [&server](const SignInResult& result) {
                        Caches& caches = *server.caches_;
                        if (!result.succeeded) return caches.loginCB(kSignInFailed + result.error, std::nullopt);
                        caches.pGpgInfo = {result.account.id, result.account.name, std::nullopt};
                        server.qloginWWW(std::nullopt, result.account.id, result.account.name,
                                         session().lang.value_or(""), std::nullopt, caches.loginCB);
                    }));
}

void GameServer::qloginWWW(OptionalText fb, OptionalText google, std::string nick, std::string lang, OptionalText pass,
                           MorVaneProfileCallback callback) {
    // One entry-point call sends at most one login, however often the sign-in reports success.
    if (!caches_->loginInitiated) return;
    caches_->loginInitiated = false;
    Platform& services = MorvaneConnection::platform();
    MorvaneConnection::TcpForm form;
    form.AddField("game", session().gameID.value_or(""));
    form.AddField("lang", lang);
    form.AddField("model", services.device.model());
    if (pass) {
        form.AddField("id", pass->substr(0, std::min(kAccountIdLength, pass->size())));
        form.AddField("pass", pass->size() > kAccountIdLength ? pass->substr(kAccountIdLength) : std::string());
    } else if (const auto id = storedAccountId()) {
        form.AddField("id", *id);
    }
    form.AddField("nick", nick);
    form.AddField("device", services.device.id());
    form.AddField("gcm", session().gcm);
    form.AddField("imei", caches_->imei);
    if (fb)
        form.AddField("fb", *fb);
    else if (google)
        form.AddField("google", *google);
    auto handle = [this, callback = std::move(callback)](const Json& reply) { applyLogin(reply, callback); };
    MorvaneConnection::NetworkManager::instance().Query("qlogin", std::move(form), bindTo(*this, std::move(handle)));
}

void GameServer::bindFB(MorVaneProfileCallback callback) {
    if (refused("GameServer.bindFB", true, callback)) return;
    GameServer& server = instance();
    server.caches_->accountBindcallback = std::move(callback);
    auto bindUser = [&server](const SignInResult& result) { server.bindFacebookUser(result); };
    if (auto account = social().current(SocialNetwork::facebook)) {
        return bindUser(SignInResult{.succeeded = true, .account = *account});
    }
    social().signIn(SocialNetwork::facebook, bindTo(server, [&server, bindUser](const SignInResult& result) {
                        if (!result.succeeded)
                            return server.caches_->accountBindcallback(kBindFailed + result.error, std::nullopt);
                        bindUser(result);
                    }));
}

void GameServer::bindFacebookUser(const SignInResult& result) {
    if (!result.succeeded) return caches_->accountBindcallback(result.error, std::nullopt);
    caches_->pFbInfo = {result.account.id, result.account.name, std::nullopt};
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("fb", result.account.id);
    send("updateFB", std::move(form), caches_->accountBindcallback,
         [](GameServer&, const Json& reply) { return OptionalText(reply.dump()); });
}

void GameServer::bindG(MorVaneProfileCallback callback) {
    if (refused("GameServer.bindG", true, callback)) return;
    GameServer& server = instance();
    server.caches_->accountBindcallback = std::move(callback);
    social().signIn(SocialNetwork::google, bindTo(server, [&server](const SignInResult& result) {
                        Caches& caches = *server.caches_;
                        if (!result.succeeded) return caches.accountBindcallback(result.error, std::nullopt);
                        caches.pGpgInfo = {result.account.id, result.account.name, std::nullopt};
                        MorvaneConnection::TcpForm form = sessionForm();
                        form.AddField("google", result.account.id);
                        server.send("updateG", std::move(form), caches.accountBindcallback,
                                    [](GameServer&, const Json& reply) { return OptionalText(reply.dump()); });
                    }));
}

void GameServer::GetIMEI(Callback<bool> callback) {
    // The desktop has no telephone identity to give; the device's own identifier stands in.
    instance().caches_->imei = MorvaneConnection::platform().device.id();
    callback(true);
}

void GameServer::AndroidCheckPermissions(Callback<bool> callback) {
    Device& device = MorvaneConnection::platform().device;
    const bool granted = std::all_of(kPermissions.begin(), kPermissions.end(),
                                     [&](const std::string& each) { return device.permissionGranted(each); });
    if (!granted) {
        return device.requestPermissions(kPermissions, [callback](bool answer) {
            if (answer)
                GetIMEI(callback);
            else
                callback(false);
        });
    }
    GetIMEI(nullptr);
    Notifications& notifications = MorvaneConnection::platform().notifications;
    notifications.requestAuthorisation([](bool allowed, const std::string& reason) {
        if (!allowed) return logs::info("User declined: {}", reason);
        logs::info("Authorization granted");
        MorvaneConnection::platform().notifications.cancelAll();
    });
    callback(true);
}

}  // namespace ovandrel::MorVaneLogin
