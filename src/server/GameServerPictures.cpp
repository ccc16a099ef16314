#include <fmt/format.h>

#include <algorithm>

#include "base/BuildSettings.h"
#include "base/Log.h"
#include "engine/Resources.h"
#include "platform/PngCodec.h"
#include "server/GameServer.h"
#include "server/GameServerState.h"
#include "server/ServerPlatform.h"

namespace ovandrel::MorVaneLogin {
namespace {

// The picture that goes with a share, packaged with the game's resources.
constexpr const char* kShareIcon = "Icon/P2BLOLGg1024x1024.png";
constexpr double kSecondsPerDay = 86400;

// The id becomes a file name, a preferences key and part of an address, so only an id of digits is taken.
bool usableId(const std::string& fbid) {
    return !fbid.empty() && std::all_of(fbid.begin(), fbid.end(), [](char each) { return each >= '0' && each <= '9'; });
}

std::string cacheFile(const std::string& fbid) {
    return fbid + ".png";
}

// The cached picture when it is younger than the cache's days; a stale file is deleted.
std::optional<RgbaImage> cachedPicture(const std::string& fbid) {
    Platform& services = MorvaneConnection::platform();
    const auto stored = services.preferences.get(fbid);
    if (!services.files.exists(cacheFile(fbid)) || !stored) return std::nullopt;
    const auto written = DateTime::parse(*stored, DateTime::kRecordFormat);
    const double days = written ? services.clock.localNow().secondsSince(*written) / kSecondsPerDay : 0;
    if (!written || days > GameServer::pictureCacheDay) {
        services.files.remove(cacheFile(fbid));
        return std::nullopt;
    }
    const auto bytes = services.files.read(cacheFile(fbid));
    if (!bytes) return std::nullopt;
    return PngCodec::decode(*bytes);
}

void keepPicture(const std::string& fbid, const RgbaImage& picture) {
    Platform& services = MorvaneConnection::platform();
    const auto bytes = PngCodec::encode(picture);
    if (!bytes || !services.files.write(cacheFile(fbid), *bytes)) return;
    services.preferences.set(fbid, services.clock.localNow().format(DateTime::kRecordFormat));
}

}  // namespace

Routine GameServer::profilePicLoader(std::string fbid) {
    return loadPicture(std::move(fbid), {}, true);
}

void GameServer::LoadFbProfilePic(std::string fbid, MorVanePictureCallback callback) {
    GameServer& server = instance();
    server.startRoutine(server.loadPicture(std::move(fbid), std::move(callback), false));
}

Routine GameServer::loadPicture(std::string fbid, MorVanePictureCallback callback, bool forPlayer) {
    if (!usableId(fbid)) {
        logs::warning("a profile picture was not loaded for an id that is not a number");
        co_return;
    }
    auto deliver = [this, &callback, forPlayer](const RgbaImage& picture) {
        if (forPlayer) {
            caches_->profilePic = picture;
            caches_->profilePicReady = true;
        } else {
            callback(std::nullopt, picture);
        }
    };
    if (auto cached = cachedPicture(fbid)) co_return deliver(*cached);

    const auto [width, height] = session().profilePicSize;
    const std::string address = fmt::format("{}/{}/picture?width={}&height={}", BuildSettings::current().web.gameBase,
                                            fbid, static_cast<int>(width), static_cast<int>(height));
    const auto download = MorvaneConnection::platform().http.get(address);
    while (!download->done()) co_await nextFrame();
    if (!download->error().empty()) co_return;
    const auto picture = PngCodec::decode(download->body());
    if (!picture) co_return;
    deliver(*picture);
    keepPicture(fbid, *picture);
}

void GameServer::shareToFB(std::string, std::string, std::string, std::string, std::string) {
    const auto bytes = Resources::read(kShareIcon);
    const RgbaImage icon = bytes ? PngCodec::decode(*bytes).value_or(RgbaImage{}) : RgbaImage{};
    MorvaneConnection::platform().sharing.share(icon, [](const std::string& error) {
        if (error.empty())
            logs::info("Sharing started ");
        else
            logs::info("Failed to share: {}", error);
    });
}

void GameServer::inviteFB(std::string, MorVaneFbInviteCallback) {}

void GameServer::OnReadyToInvite(OptionalText error, OptionalText) {
    if (!error) MorvaneConnection::platform().signIn.friends(SocialNetwork::facebook, 10, [](const FriendsResult&) {});
}

void GameServer::loginFbInGame(OptionalText, OptionalText) {}

}  // namespace ovandrel::MorVaneLogin
