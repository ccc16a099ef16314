#include "server/Records.h"

#include "base/Json.h"
#include "server/GameServer.h"

namespace ovandrel::MorVaneLogin {
namespace {

constexpr std::size_t kRewardParts = 3;

std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char each : text) {
        if (each == ',')
            parts.emplace_back();
        else
            parts.back() += each;
    }
    return parts;
}

}  // namespace

std::optional<Reward> Reward::parse(const std::string& text) {
    const std::vector<std::string> parts = splitAtCommas(text);
    if (text.empty() || parts.size() < kRewardParts) return std::nullopt;
    Reward reward;
    reward.rewardType = Json(parts[0]).asInt();
    if (reward.rewardType == 0)
        reward.rewardEnum = Json(parts[1]).asInt();
    else
        reward.item = parts[1];
    reward.amount = Json(parts[2]).asInt();
    return reward;
}

bool Trophy::achieved() const {
    if (collected) return true;
    const Json counters = category == 0 ? GameServer::playerStats() : GameServer::Achieve();
    return counters[field].asInt() >= count;
}

}  // namespace ovandrel::MorVaneLogin
