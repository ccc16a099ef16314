#include "server/Records.h"

#include "base/Json.h"
#include "server/GameServer.h"
#include "server/ReplyFields.h"

namespace ovandrel::MorVaneLogin {
namespace {

constexpr std::size_t kRewardParts = 3;

}  // namespace

std::optional<Reward> Reward::parse(const std::string& text) {
    const std::vector<std::string> parts = ReplyFields::splitAtCommas(text);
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
