#include "base/BuildSettings.h"
#include "engine/Time.h"
#include "security/EncryptionHash.h"
#include "server/GameServer.h"
#include "server/GameServerState.h"
#include "server/WWWPool.h"

namespace ovandrel::MorVaneLogin {
namespace {

constexpr const char* kEndMark = "%&";
constexpr std::size_t kShortestSave = 5;
constexpr const char* kTimeOut = "WWW timeout";
constexpr const char* kInvalidSave = "invalid save";
constexpr const char* kUnreadableReply = "Invalid cloud-save reply";
// Half of each frame's game time is counted, so the queue is looked at every 2 seconds.
constexpr float kPacingShare = 0.5f;

}  // namespace

void GameServer::uploadSave(std::string saveString, MorVaneProfileCallback callback) {
    if (refused("GameServer.uploadSave", true, callback)) return;
    Caches& held = *instance().caches_;
    // A newer text replaces one still waiting, and the waiting one's callback is dropped.
    held.saveString = std::move(saveString);
    held.cloudSaveCB = std::move(callback);
    held.cloudsaving = true;
}

void GameServer::downloadSave(MorVaneProfileCallback callback) {
    if (refused("GameServer.downloadSave", true, callback)) return;
    GameServer& server = instance();
    server.startRoutine(server.postCloud({}, false, std::move(callback)));
}

void GameServer::lateUpdate() {
    Caches& held = *caches_;
    held.saveTimer += time().delta() * kPacingShare;
    if (held.saveTimer < 1) return;
    held.saveTimer = 0;
    if (!held.cloudsaving) return;
    held.cloudsaving = false;
    startRoutine(postCloud(std::move(held.saveString), true, std::move(held.cloudSaveCB)));
    held.saveString.clear();
    held.cloudSaveCB = nullptr;
}

Routine GameServer::postCloud(std::string message, bool upload, MorVaneProfileCallback callback) {
    const std::string game = session().gameID.value_or("");
    const std::string token = session().accessToken.value_or("");
    HttpForm form{{"game", game}, {"accessToken", token}, {"hash", GameSecurity::EncryptionHash::Md5Sum(game + token)}};
    if (upload) form.emplace_back("save", message + kEndMark);
    const BuildSettings::Web& web = BuildSettings::current().web;

    MorvaneConnection::WWWPool& pool = MorvaneConnection::WWWPool::instance();
    while (pool.available <= 0) co_await nextFrame();
    const auto post = pool.GetWWW(web.gameBase + web.cloudSavePage, form);
    // The slot goes back however the post ends, also when this object goes first.
    const std::shared_ptr<void> giveBack(nullptr, [&pool, post](void*) { pool.Release(post); });
    float elapsed = 0;
    while (elapsed < loginTimeOut && !post->done()) {
        co_await nextFrame();
        elapsed += time().delta();
    }

    if (!post->done()) co_return callback(kTimeOut, std::nullopt);
    if (!post->error().empty()) co_return callback(post->error(), std::nullopt);
    const std::optional<Json> reply = Json::tryParse(post->body());
    if (!reply || !reply->isObject()) co_return callback(kUnreadableReply, std::nullopt);
    if (reply->contains("error")) co_return callback((*reply)["error"].asString(), post->body());
    if (upload) co_return callback(std::nullopt, post->body());

    const OptionalText save = (*reply)["save"].optString();
    const std::string_view end(kEndMark);
    if (save && save->size() >= kShortestSave && save->ends_with(end)) {
        co_return callback(std::nullopt, save->substr(0, save->size() - end.size()));
    }
    callback(kInvalidSave, save);
}

}  // namespace ovandrel::MorVaneLogin
